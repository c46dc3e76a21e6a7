/*
 * Resizes the object's own rect, per axis, to the preferred size that LayoutElement reports for
 * it.
 */
#include "host/widgets/ContentSizeFitter.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/RectTransform.h"

namespace host {

void ContentSizeFitter::SetLayoutSelf() {
    RectTransform *rt = GetObject()->GetComponent<RectTransform>();
    if (!rt)
        return;
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)
        return;
    Vec2 pref = LayoutElement::PreferredSize(GetObject());
    // An axis already at its preferred size is not written again. The size is read afresh per
    // axis, after the other may have changed.
    if (horizontalFit == FitMode::PreferredSize && rt->Size().x != pref.x)
        rt->SetSizeWithCurrentAnchors(0, pref.x);
    if (verticalFit == FitMode::PreferredSize && rt->Size().y != pref.y)
        rt->SetSizeWithCurrentAnchors(1, pref.y);
}

void ContentSizeFitter::Load(const nlohmann::json &props) {
    std::string s;
    Props::Read(props, "horizontalFit", s);
    if (s == "PreferredSize")
        horizontalFit = FitMode::PreferredSize;
    // Cleared so the horizontal value cannot carry over if the next read leaves the string alone.
    s.clear();
    Props::Read(props, "verticalFit", s);
    if (s == "PreferredSize")
        verticalFit = FitMode::PreferredSize;
}

NURO_COMPONENT(ContentSizeFitter);

} // namespace host
