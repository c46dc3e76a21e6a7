/*
 * Pointer events move the knob through PlaceKnob and are announced as Begin and End, while the
 * base is never moved here. GetPos reads the result back from the two positions, so the knob's
 * place is itself the steering state.
 */
#include "ui/control/Nurostick.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/TemplateRefs.h"
#include "ui/control/ControlAction.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void Nurostick::OnPointerDown(const host::PointerEvent &e) {
    _is_controlling = true;
    // A second finger takes the stick over and starts steering again.
    _pointerId = e.pointerId;
    // A press off the centre steers at once, without waiting for a drag.
    PlaceKnob(stick, bg, radius, e.position);
    Announce(static_cast<int>(ControlAction::Begin));
}

void Nurostick::OnDrag(const host::PointerEvent &e) {
    if (e.pointerId != _pointerId)
        return;
    PlaceKnob(stick, bg, radius, e.position);
}

void Nurostick::OnPointerUp(const host::PointerEvent &e) {
    _is_controlling = false;
    if (e.pointerId != _pointerId)
        return;
    Announce(static_cast<int>(ControlAction::End));
    // Placing the knob on the base's own position brings GetPos back to (0, 0).
    if (bg)
        PlaceKnob(stick, bg, radius, bg->GetTransform().Position().XY());
}

void Nurostick::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "stick", stick);
    TemplateRefs::Read(GetObject(), props, "bg", bg);
    if (auto it = props.find("radius"); it != props.end() && it->is_number())
        radius = it->get<float>();
}

NURO_COMPONENT(Nurostick);

} // namespace NuroGame
