#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <functional>
#include <vector>

namespace host {

class RectTransform;

// A scroll view: dragging moves the content inside the viewport; on release it glides on (inertia, slowed by
// decelerationRate per second) and springs back inside the bounds (elasticity is the spring's time in seconds).
// Runs on real time, so it scrolls while the game is paused.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity;

    // 0..1 per axis: (0, 0) shows the content's bottom-left, (0, 1) its top-left.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = Vec2{}; }
    bool IsDragging() const { return dragging_; }

    int AddValueChangedListener(std::function<void(Vec2)> fn);
    void RemoveAllListeners() { listeners_.clear(); }

    void OnInitializePotentialDrag(const PointerEvent &e) override;
    void OnBeginDrag(const PointerEvent &e) override;
    void OnDrag(const PointerEvent &e) override;
    void OnEndDrag(const PointerEvent &e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    RectTransform *View();
    Bounds ViewBounds();
    Bounds ContentBounds();
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentPosition(Vec2 p);
    void SetNormalized(float value, int axis);
    static float RubberDelta(float over, float viewSize);
    std::vector<std::pair<int, std::function<void(Vec2)>>> listeners_;
    int next_ = 1;
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

} // namespace host
