#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "ui/control/StickInterface.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// The fixed stick: the knob follows the finger that pressed last, held within the radius of the base, and
// springs back to the centre when that finger lifts. Works in screen space (the window layer's world).
// Template properties: "stick" and "bg" (paths to the knob and the base), "radius" (screen units).
class Nurostick : public host::Component,
                  public StickInterface,
                  public host::PointerDownHandler,
                  public host::DragHandler,
                  public host::PointerUpHandler {
public:
    host::Ref<host::RectTransform> stick;
    host::Ref<host::RectTransform> bg;
    float radius = 100;
    int _pointerId = -10;
    bool _is_controlling = false;

    void OnPointerDown(const host::PointerEvent &e) override;
    void OnDrag(const host::PointerEvent &e) override;
    void OnPointerUp(const host::PointerEvent &e) override;

    host::Vec2 GetPos() const override { return Offset(stick, bg, radius); }
    bool IsControlling() const override { return _is_controlling; }

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
