#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Whether a finger holds this skill button: the control panel copies the flag into its command at every
// GetCMD, so the hero's held-skill routine reads presses without hearing the pointer itself.
class EventHandler : public host::Component, public host::PointerDownHandler, public host::PointerUpHandler {
public:
    bool pressed = false;

    void OnPointerDown(const host::PointerEvent &e) override;
    void OnPointerUp(const host::PointerEvent &e) override;
    // A button that goes away mid-press must not stay held in the next sample.
    void OnDisable() override { pressed = false; }
};

} // namespace NuroGame
