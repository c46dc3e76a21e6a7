/*
 * Sizes Frame to the canvas width and to the height left under Desc, once both parts are bound.
 */
#include "kit/layout/FrameWithHeroDescAdapter.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"
#include "kit/layout/TemplateRefs.h"

#include <algorithm>

namespace NuroGame {

void FrameWithHeroDescAdapter::Apply() {
    if (!Frame || !Desc)
        return;
    // With Height 1334, a Desc y of -150 and height 200, spacing 15 and no status area, this gives
    // 1334 - 150 - 15 - 100 = 1069, above the 932 minimum.
    const float below = NuroScaleRoot::Height + Desc->AnchoredPosition().y - spacing - NuroScaleRoot::TopStatusHeight -
                        Desc->Size().y / 2;
    Frame->SetSize({NuroScaleRoot::Width, std::max(frame_min_height, below)});
}

void FrameWithHeroDescAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "Desc", Desc);
    TemplateRefs::Read(GetObject(), props, "Frame", Frame);
    host::Props::Read(props, "spacing", spacing);
    host::Props::Read(props, "frame_min_height", frame_min_height);
}

NURO_COMPONENT(FrameWithHeroDescAdapter);

} // namespace NuroGame
