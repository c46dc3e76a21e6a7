#pragma once
#include "host/widgets/LayoutGroup.h"

namespace host {

// Cells of one size in rows from the top-left; as many columns as fit, or a fixed column or row count.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() override;
    void SetLayoutChildren() override;
    void Load(const nlohmann::json &props) override;

private:
    int Columns(int count) const;
};

} // namespace host
