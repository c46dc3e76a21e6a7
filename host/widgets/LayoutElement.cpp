/*
 * Works out the size an object asks of its layout, whether or not it has a LayoutElement. Layout
 * groups call the static functions for each child, and a nested group answers with its own
 * preferred size, so the measuring goes down the tree.
 */
#include "host/widgets/LayoutElement.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

namespace host {

Vec2 LayoutElement::PreferredSize(Object *o) {
    Vec2 size;
    if (auto *rt = o->GetComponent<RectTransform>())
        size = rt->Size();
    // An enabled group wins over a text, and either replaces the rect's size taken above.
    if (auto *g = o->GetComponent<LayoutGroup>(); g && g->Enabled())
        size = g->PreferredSize();
    else if (auto *t = o->GetComponent<Text>(); t && t->Enabled())
        size = Vec2{t->PreferredWidth(), t->PreferredHeight()};
    // The element overrides each axis separately, and a negative value leaves that axis alone.
    // Minimums come last, so a preferred width of 50 with a minimum of 80 gives 80.
    if (auto *e = o->GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0)
            size.x = e->preferredWidth;
        if (e->preferredHeight >= 0)
            size.y = e->preferredHeight;
        if (e->minWidth >= 0 && size.x < e->minWidth)
            size.x = e->minWidth;
        if (e->minHeight >= 0 && size.y < e->minHeight)
            size.y = e->minHeight;
    }
    return size;
}

Vec2 LayoutElement::FlexibleSize(Object *o) {
    // The unset value of -1 becomes 0, so it cannot lower the sum of shares a group divides by.
    if (auto *e = o->GetComponent<LayoutElement>(); e && e->Enabled())
        return {e->flexibleWidth > 0 ? e->flexibleWidth : 0, e->flexibleHeight > 0 ? e->flexibleHeight : 0};
    return {};
}

bool LayoutElement::Ignores(Object *o) {
    auto *e = o->GetComponent<LayoutElement>();
    return e && e->Enabled() && e->ignoreLayout;
}

void LayoutElement::Load(const nlohmann::json &props) {
    Props::Read(props, "ignoreLayout", ignoreLayout);
    Props::Read(props, "minWidth", minWidth);
    Props::Read(props, "minHeight", minHeight);
    Props::Read(props, "preferredWidth", preferredWidth);
    Props::Read(props, "preferredHeight", preferredHeight);
    Props::Read(props, "flexibleWidth", flexibleWidth);
    Props::Read(props, "flexibleHeight", flexibleHeight);
}

NURO_COMPONENT(LayoutElement);

} // namespace host
