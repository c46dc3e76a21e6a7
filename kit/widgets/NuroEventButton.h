#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Button;
}

namespace NuroGame {

// An inert press target: it takes presses and releases (so they stop here) and does nothing with them.
class NuroEventButton : public host::Component, public host::PointerDownHandler, public host::PointerUpHandler {
public:
    int destFrameID = 0;
    host::Ref<host::Button> btn;

    void OnEnable() override;
    void OnPointerDown(const host::PointerEvent &) override {}
    void OnPointerUp(const host::PointerEvent &) override {}
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
