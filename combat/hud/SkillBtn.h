#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Press-and-hold on a skill button: every press and every release is one HANDLE_BTN, so the hero can count
// buttons held at once.
class SkillBtn : public host::Component, public host::PointerDownHandler, public host::PointerUpHandler {
public:
    void OnPointerDown(const host::PointerEvent &e) override;
    void OnPointerUp(const host::PointerEvent &e) override;
};

} // namespace NuroGame
