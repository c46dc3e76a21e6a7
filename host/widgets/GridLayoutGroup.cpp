/*
 * Arranges children in equal cells, row by row. Columns decides the column count for both the
 * preferred size and the placement, so the two agree on the shape of the grid as long as the width
 * stays the same.
 */
#include "host/widgets/GridLayoutGroup.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

int GridLayoutGroup::Columns(int count) const {
    if (count <= 0)
        return 1;
    if (constraint == Constraint::FixedColumnCount)
        return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up so that all children fit: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    RectTransform *own = GetObject()->GetComponent<RectTransform>();
    float width = own ? own->Size().x - padding.left - padding.right : 0;
    // N columns have N - 1 gaps, so one spacing is added to the width before dividing. Width 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // rounding down to one column fewer.
    int cols = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // A rect narrower than a cell still gets one column, and there are never more columns than
    // children.
    return std::clamp(cols, 1, count);
}

Vec2 GridLayoutGroup::PreferredSize() {
    int n = static_cast<int>(Children().size());
    int cols = Columns(n);
    // An empty grid has no rows but still counts one column, so it prefers one cell of width and
    // just the padding in height.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x + padding.left + padding.right;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
    return {w, h};
}

void GridLayoutGroup::SetLayoutChildren() {
    auto children = Children();
    RectTransform *own = GetObject()->GetComponent<RectTransform>();
    if (children.empty() || !own)
        return;
    int n = static_cast<int>(children.size());
    int cols = Columns(n);
    int rows = (n + cols - 1) / cols;
    Vec2 block{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vec2 inner = own->Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    // The space left around the block is shared out by the alignment factor: 0 keeps the block at
    // the padding, 0.5 centres it. A block larger than the inner rect makes this negative and
    // overhangs.
    float x0 = padding.left + (inner.x - block.x) * AlignX();
    float y0 = padding.top + (inner.y - block.y) * AlignY();
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1.
        int c = i % cols, r = i / cols;
        Place(children[i], x0 + c * (cellSize.x + spacing.x), y0 + r * (cellSize.y + spacing.y), cellSize);
    }
}

void GridLayoutGroup::Load(const nlohmann::json &props) {
    LayoutGroup::Load(props);
    Props::Read(props, "cellSize", cellSize);
    Props::Read(props, "spacing", spacing);
    std::string s;
    Props::Read(props, "constraint", s);
    if (s == "Flexible")
        constraint = Constraint::Flexible;
    if (s == "FixedColumnCount")
        constraint = Constraint::FixedColumnCount;
    if (s == "FixedRowCount")
        constraint = Constraint::FixedRowCount;
    Props::Read(props, "constraintCount", constraintCount);
}

NURO_COMPONENT(GridLayoutGroup);

} // namespace host
