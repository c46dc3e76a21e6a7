#pragma once
#include "kit/widgets/SnapScroll.h"

#include <vector>

namespace NuroGame {

class BSBlockItem;

// A snap scroller that builds its own items from a template item: the current index is an item lying inside
// the focus mark's rectangle.
class NuroBlockScroll : public SnapScroll {
public:
    host::Ref<BSBlockItem> template_;
    std::vector<host::Ref<BSBlockItem>> items;

    void Init();

    void SetPosX(float value) override;
    float GetIndexX(int index) override;
    int ItemCount() const override { return static_cast<int>(items.size()); }
    void Load(const nlohmann::json &props) override;

protected:
    void OnValueChanged(float x) override;
    void RecalculateIndex() override;
};

} // namespace NuroGame
