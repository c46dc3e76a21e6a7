#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "ui/control/StickInterface.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// The floating stick: hidden until a finger lands in its touch area (this object's rect), then base and knob
// appear under the finger and the knob follows it as on the fixed stick; on release both go back to the home
// point (the world position of "rect") and hide. Template properties: "rect", "stick", "bg", "radius".
class Nurodynamicstick : public host::Component,
                         public StickInterface,
                         public host::PointerDownHandler,
                         public host::DragHandler,
                         public host::PointerUpHandler {
public:
    host::Ref<host::RectTransform> rect;
    host::Ref<host::RectTransform> stick;
    host::Ref<host::RectTransform> bg;
    float radius = 100;
    int _pointerId = -10;
    bool _is_controlling = false;

    void Awake() override;
    void OnPointerDown(const host::PointerEvent &e) override;
    void OnDrag(const host::PointerEvent &e) override;
    void OnPointerUp(const host::PointerEvent &e) override;

    host::Vec2 GetPos() const override { return Offset(stick, bg, radius); }
    bool IsControlling() const override { return _is_controlling; }
    // Base and knob together.
    void SetVisible(bool visible);

    void Load(const nlohmann::json &props) override;

private:
    void MoveBoth(host::Vec2 point);
};

} // namespace NuroGame
