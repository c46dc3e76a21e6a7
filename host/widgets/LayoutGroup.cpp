/*
 * Measures and places the children of rows and columns. One implementation serves both directions:
 * axis_ picks which component runs along the group and which across, with 0 for a row.
 * PreferredSize adds up what the children ask for, while SetLayoutChildren fits them into the
 * group's present size, first settling sizes and then walking a position along the axis. Both take
 * their children from Children, so hidden and ignored ones use up neither space nor spacing.
 */
#include "host/widgets/LayoutGroup.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/HorizontalLayoutGroup.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "host/widgets/VerticalLayoutGroup.h"

#include <algorithm>

namespace host {

std::vector<RectTransform *> LayoutGroup::Children() const {
    std::vector<RectTransform *> out;
    Object *o = GetObject();
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        Object *c = o->Child(i);
        // ActiveSelf looks at the child's own flag, so a group under an inactive parent still
        // measures its children.
        if (!c->ActiveSelf() || LayoutElement::Ignores(c))
            continue;
        if (auto *rt = c->GetComponent<RectTransform>())
            out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform *child, float x, float y, Vec2 size) const {
    Vec2 pivot = child->Pivot();
    // Both anchors go to the parent's top-left corner, which makes the size delta equal to the
    // size.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    // The anchored position is that of the pivot, and y is negated because it grows upwards. A 100
    // by 40 child with a centred pivot placed at (10, 20) gets (60, -40).
    child->SetAnchoredPosition({x + pivot.x * size.x, -(y + (1 - pivot.y) * size.y)});
}

void LayoutGroup::Load(const nlohmann::json &props) {
    if (auto it = props.find("padding"); it != props.end() && it->is_object()) {
        Props::Read(*it, "left", padding.left);
        Props::Read(*it, "right", padding.right);
        Props::Read(*it, "top", padding.top);
        Props::Read(*it, "bottom", padding.bottom);
    }
    std::string a;
    Props::Read(props, "childAlignment", a);
    // The present alignment is passed along as the fallback for the parser.
    childAlignment = Text::ParseAnchor(a, childAlignment);
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    auto children = Children();
    float along = 0, across = 0;
    for (RectTransform *c : children) {
        Vec2 p = LayoutElement::PreferredSize(c->GetObject());
        along += axis_ == 0 ? p.x : p.y;
        across = std::max(across, axis_ == 0 ? p.y : p.x);
    }
    // Spacing lies only between children, so n of them have n - 1 gaps. The check also keeps the
    // unsigned count from wrapping when there are none.
    if (children.size() > 1)
        along += spacing * static_cast<float>(children.size() - 1);
    Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    return axis_ == 0 ? Vec2{along + pad.x, across + pad.y} : Vec2{across + pad.x, along + pad.y};
}

void HorizontalOrVerticalLayoutGroup::SetLayoutChildren() {
    auto children = Children();
    if (children.empty())
        return;
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());
    RectTransform *own = GetObject()->GetComponent<RectTransform>();
    if (!own)
        return;
    Vec2 inner = own->Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    auto comp = [](Vec2 v, int axis) { return axis == 0 ? v.x : v.y; };
    int across = 1 - axis_;
    bool controlAlong = axis_ == 0 ? childControlWidth : childControlHeight;
    bool controlAcross = axis_ == 0 ? childControlHeight : childControlWidth;
    bool expandAlong = axis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool expandAcross = axis_ == 0 ? childForceExpandHeight : childForceExpandWidth;
    std::vector<Vec2> sizes;
    float total = 0, flexTotal = 0;
    for (RectTransform *c : children) {
        Vec2 pref = LayoutElement::PreferredSize(c->GetObject());
        Vec2 cur = c->Size();
        float a = controlAlong ? comp(pref, axis_) : comp(cur, axis_);
        // Across the axis a controlled child fills the inner size if expansion is on and otherwise
        // gets its preferred size; an uncontrolled one keeps its own.
        float b = controlAcross ? (expandAcross ? comp(inner, across) : comp(pref, across)) : comp(cur, across);
        sizes.push_back(axis_ == 0 ? Vec2{a, b} : Vec2{b, a});
        total += a;
        flexTotal += comp(LayoutElement::FlexibleSize(c->GetObject()), axis_);
    }
    total += spacing * static_cast<float>(children.size() - 1);
    // This is negative when the children need more than the inner size. They are not shrunk then;
    // the last branch below shifts them instead.
    float extra = comp(inner, axis_) - total;
    float slotExtra = 0, start = 0;
    if (extra > 0 && controlAlong && (expandAlong || flexTotal > 0)) {
        // Grown children fill the row: by their flexible shares, else equally.
        for (size_t i = 0; i < children.size(); ++i) {
            // With 60 to spare and flexible sizes 1 and 2, the children grow by 20 and 40. Once
            // any child is flexible, those without a share keep their size.
            float share = flexTotal > 0 ? comp(LayoutElement::FlexibleSize(children[i]->GetObject()), axis_) / flexTotal
                                        : 1.0f / static_cast<float>(children.size());
            (axis_ == 0 ? sizes[i].x : sizes[i].y) += extra * share;
        }
    } else if (extra > 0 && expandAlong) {
        // Children whose size is not controlled get wider slots instead: three of 50 in 210
        // without spacing leave 60, so each slot gains 20.
        slotExtra = extra / static_cast<float>(children.size());
    } else {
        // The whole run is shifted by the alignment: 60 to spare starts a centred row at 30, and
        // 40 too much starts it at -20, so that it overflows both ends alike.
        start = extra * (axis_ == 0 ? AlignX() : AlignY());
    }
    float pos = start;
    float alignAcross = axis_ == 0 ? AlignY() : AlignX();
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        // Within a widened slot the child sits by the alignment; the slot's full extra is added to
        // pos only afterwards.
        float along = pos + slotExtra * (axis_ == 0 ? AlignX() : AlignY());
        float acrossPos = (comp(inner, across) - comp(s, across)) * alignAcross;
        float x = padding.left + (axis_ == 0 ? along : acrossPos);
        float y = padding.top + (axis_ == 0 ? acrossPos : along);
        Place(children[i], x, y, s);
        pos += comp(s, axis_) + slotExtra + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Load(const nlohmann::json &props) {
    LayoutGroup::Load(props);
    Props::Read(props, "spacing", spacing);
    Props::Read(props, "childControlWidth", childControlWidth);
    Props::Read(props, "childControlHeight", childControlHeight);
    Props::Read(props, "childForceExpandWidth", childForceExpandWidth);
    Props::Read(props, "childForceExpandHeight", childForceExpandHeight);
    Props::Read(props, "reverseArrangement", reverseArrangement);
}

NURO_COMPONENT(HorizontalLayoutGroup);
NURO_COMPONENT(VerticalLayoutGroup);

} // namespace host
