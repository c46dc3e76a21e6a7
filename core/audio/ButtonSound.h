#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"

#include <string>

namespace NuroGame {

// Plays its keys when the control it sits on is pressed and released. Template properties:
// "PressDownEventKey", "PressUpEventKey".
class ButtonSound : public host::Component, public host::PointerDownHandler, public host::PointerUpHandler {
public:
    std::string PressDownEventKey;
    std::string PressUpEventKey;

    void OnPointerDown(const host::PointerEvent &e) override;
    void OnPointerUp(const host::PointerEvent &e) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
