/*
 * Shares out the frame's surplus height by moving white down and mask up by a third of it.
 */
#include "kit/layout/MakeweaponWhiteAdapter.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/RectSizes.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void MakeweaponWhiteAdapter::Apply() {
    if (!frame)
        return;
    // A frame 300 taller than frame_prefer_height gives b = 100, so white sits at -626 and mask at
    // 146.
    const float b = (frame->Size().y - frame_prefer_height) / 3;
    RectSizes::SetAnchored(white.Get(), {0, -526 - b});
    RectSizes::SetAnchored(mask.Get(), {0, b + 46});
}

void MakeweaponWhiteAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "frame", frame);
    TemplateRefs::Read(GetObject(), props, "white", white);
    TemplateRefs::Read(GetObject(), props, "mask", mask);
}

NURO_COMPONENT(MakeweaponWhiteAdapter);

} // namespace NuroGame
