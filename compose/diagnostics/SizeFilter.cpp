/*
 * Copies the size of fromrect to torect, one axis at a time, after adding a delta and clamping. It
 * runs at Awake, Start and each Update, so a change in the source is picked up without a notice.
 */
#include "compose/diagnostics/SizeFilter.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/TemplateRefs.h"

#include <algorithm>

namespace NuroGame {

// A bound of 0 or less is switched off. Clamp(300, 0, 200) gives 200, while Clamp(300, 250, 200)
// is cut to 200 and then raised to 250.
float SizeFilter::Clamp(float value, float minimum, float maximum) {
    if (maximum > 0)
        value = std::min(maximum, value);
    if (minimum > 0)
        value = std::max(minimum, value);
    return value;
}

void SizeFilter::UpdateUI() {
    if (!fromrect || !torect)
        return;
    if (SetWidth) {
        // The delta counts towards the limits: a source width of 100 with deltaWidth 20 and
        // MaxWidth 110 gives 110.
        float w = Clamp(fromrect->Size().x + deltaWidth, MinWidth, MaxWidth);
        torect->SetSize({w, torect->Size().y});
    }
    if (SetHeight) {
        float h = Clamp(fromrect->Size().y + deltaHeight, MinHeight, MaxHeight);
        torect->SetSize({torect->Size().x, h});
    }
}

void SizeFilter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "fromrect", fromrect);
    TemplateRefs::Read(GetObject(), props, "torect", torect);
    host::Props::Read(props, "SetWidth", SetWidth);
    host::Props::Read(props, "SetHeight", SetHeight);
    host::Props::Read(props, "MinWidth", MinWidth);
    host::Props::Read(props, "MinHeight", MinHeight);
    host::Props::Read(props, "MaxWidth", MaxWidth);
    host::Props::Read(props, "MaxHeight", MaxHeight);
    host::Props::Read(props, "deltaWidth", deltaWidth);
    host::Props::Read(props, "deltaHeight", deltaHeight);
}

NURO_COMPONENT(SizeFilter);

} // namespace NuroGame
