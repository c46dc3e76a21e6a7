#pragma once
#include "kit/widgets/SnapScroll.h"

#include <vector>

namespace host {
class Transform;
}

namespace NuroGame {

// A snap scroller over items its owner laid out: the current index is the item nearest the focus mark.
class NuroSelectScroll : public SnapScroll {
public:
    std::vector<host::Ref<host::Object>> itemtransforms;

    void Init(const std::vector<host::Transform *> &items);

    void SetPosX(float value) override;
    float GetIndexX(int index) override;
    int ItemCount() const override { return static_cast<int>(itemtransforms.size()); }
    float MinX();
    float MaxX();

protected:
    void OnValueChanged(float x) override;
    void RecalculateIndex() override;
};

} // namespace NuroGame
