#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

namespace host {

class Graphic;

// The pressable widgets' base: interactable (and the canvas groups above), and a colour tint on the target
// graphic for pressed and disabled looks.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    void SetInteractable(bool on) { interactable = on; }

    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent &e) override;
    void OnPointerUp(const PointerEvent &e) override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    bool pressed_ = false;
};

} // namespace host
