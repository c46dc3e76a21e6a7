/*
 * Keeps a pressed flag in step with pointer down and up, for GetCMD to sample.
 */
#include "ui/control/EventHandler.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void EventHandler::OnPointerDown(const host::PointerEvent &) {
    pressed = true;
}

void EventHandler::OnPointerUp(const host::PointerEvent &) {
    pressed = false;
}

NURO_COMPONENT(EventHandler);

} // namespace NuroGame
