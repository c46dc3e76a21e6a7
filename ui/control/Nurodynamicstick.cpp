/*
 * Each press records its pointer id, shows base and knob together and puts both under the finger
 * before announcing Begin, so GetPos starts at zero. Drags from other pointers are dropped, and a
 * drag moves the knob alone through PlaceKnob. Lifting the recorded finger announces End first,
 * then recentres and hides the pair.
 */
#include "ui/control/Nurodynamicstick.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/TemplateRefs.h"
#include "ui/control/ControlAction.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void Nurodynamicstick::Awake() {
    SetVisible(false);
}

void Nurodynamicstick::OnPointerDown(const host::PointerEvent &e) {
    _is_controlling = true;
    _pointerId = e.pointerId;
    SetVisible(true);
    MoveBoth(e.position);
    Announce(static_cast<int>(ControlAction::Begin));
}

void Nurodynamicstick::OnDrag(const host::PointerEvent &e) {
    if (e.pointerId != _pointerId)
        return;
    // The centre stays where the finger first landed.
    PlaceKnob(stick, bg, radius, e.position);
}

void Nurodynamicstick::OnPointerUp(const host::PointerEvent &e) {
    _is_controlling = false;
    if (e.pointerId != _pointerId)
        return;
    Announce(static_cast<int>(ControlAction::End));
    // Base and knob end on the same point, so Offset gives zero while they are hidden; without
    // rect both stay where the drag left them.
    if (rect)
        MoveBoth(rect->GetTransform().Position().XY());
    SetVisible(false);
}

void Nurodynamicstick::SetVisible(bool visible) {
    if (bg)
        bg->GetObject()->SetActive(visible);
    if (stick)
        stick->GetObject()->SetActive(visible);
}

void Nurodynamicstick::MoveBoth(host::Vec2 point) {
    const host::Vec3 p(point.x, point.y, 0);
    if (bg)
        bg->GetTransform().SetPosition(p);
    if (stick)
        stick->GetTransform().SetPosition(p);
}

void Nurodynamicstick::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "rect", rect);
    TemplateRefs::Read(GetObject(), props, "stick", stick);
    TemplateRefs::Read(GetObject(), props, "bg", bg);
    // A missing or non-numeric radius keeps the value already set, 100 by default.
    if (auto it = props.find("radius"); it != props.end() && it->is_number())
        radius = it->get<float>();
}

NURO_COMPONENT(Nurodynamicstick);

} // namespace NuroGame
