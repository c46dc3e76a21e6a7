#pragma once
#include "host/widgets/Selectable.h"

#include <functional>
#include <vector>

namespace host {

class RectTransform;

// A value between min and max shown by a fill rect (its anchors run to the value) and a handle; pressing or
// dragging on it sets the value from the pointer's place along the slider.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    int AddListener(std::function<void(float)> fn);
    void RemoveAllListeners() { listeners_.clear(); }

    void OnPointerDown(const PointerEvent &e) override;
    void OnDrag(const PointerEvent &e) override;
    void OnInitializePotentialDrag(const PointerEvent &) override {}
    void Start() override { UpdateVisuals(); }
    void Load(const nlohmann::json &props) override;
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void FromPointer(Vec2 screen);
    float min_ = 0, max_ = 1, value_ = 0;
    std::vector<std::pair<int, std::function<void(float)>>> listeners_;
    int next_ = 1;
};

} // namespace host
