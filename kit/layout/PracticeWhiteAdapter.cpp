/*
 * Spreads the frame's surplus height over the white, bottom and mask panels, each with its own
 * share, once the frame is bound.
 */
#include "kit/layout/PracticeWhiteAdapter.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/RectSizes.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void PracticeWhiteAdapter::Apply() {
    if (!frame)
        return;
    // a: how much taller than the design the frame is; each panel takes its share of it.
    const float a = frame->Size().y - frame_prefer_height;
    // The constants are the layout at a = 0. A frame of 1132 gives a = 200: white goes to -460
    // with height 546, bottom to 242 with height 223.4, and mask to about 112.7.
    RectSizes::SetAnchored(white.Get(), {0, -0.25f * a - 410});
    RectSizes::SetHeight(white.Get(), 0.17f * a + 512);
    RectSizes::SetAnchored(bottom.Get(), {0, 0.47f * a + 148});
    RectSizes::SetHeight(bottom.Get(), 0.047f * a + 214);
    RectSizes::SetAnchored(mask.Get(), {0, a / 3 + 46});
}

void PracticeWhiteAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "frame", frame);
    TemplateRefs::Read(GetObject(), props, "white", white);
    TemplateRefs::Read(GetObject(), props, "mask", mask);
    TemplateRefs::Read(GetObject(), props, "bottom", bottom);
}

NURO_COMPONENT(PracticeWhiteAdapter);

} // namespace NuroGame
