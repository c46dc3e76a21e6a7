#pragma once
#include "host/render/TextRenderer.h"
#include "host/scene/Component.h"
#include "host/widgets/LayoutController.h"

#include <vector>

namespace host {

class RectTransform;

// Places the active children (those without ignoreLayout) inside the padding: subclasses row, column or grid.
class LayoutGroup : public Component, public LayoutController {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size that fits every child with padding and spacing.
    virtual Vec2 PreferredSize() = 0;
    void Load(const nlohmann::json &props) override;

protected:
    std::vector<RectTransform *> Children() const;
    // Puts a child's top-left corner at (x, y) from the group's top-left, with a size.
    void Place(RectTransform *child, float x, float y, Vec2 size) const;
    float AlignX() const { return static_cast<int>(childAlignment) % 3 * 0.5f; }
    float AlignY() const { return static_cast<int>(childAlignment) / 3 * 0.5f; }
};

// A row (horizontal) or a column (vertical) with spacing; children may be sized to the group across the axis
// (childControl... with childForceExpand...), and spread to fill it along the axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;

    Vec2 PreferredSize() override;
    void SetLayoutChildren() override;
    void Load(const nlohmann::json &props) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

} // namespace host
