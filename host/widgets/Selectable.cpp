/*
 * Keeps a pressed flag from pointer events and turns it, together with the interactable state,
 * into a tint on the target graphic every LateUpdate. Text::Draw multiplies that tint into its
 * colour.
 */
#include "host/widgets/Selectable.h"

#include "host/render/Props.h"
#include "host/scene/Object.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"

namespace host {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetObject()->GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    Graphic *g = targetGraphic.Get();
    if (!g)
        return;
    // Disabled wins over pressed, so a widget switched off mid-press shows disabledColor.
    g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : Color::White();
}

void Selectable::OnPointerDown(const PointerEvent &) {
    if (IsInteractable())
        pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent &) {
    // Not gated by IsInteractable, or a widget disabled mid-press would stay pressed.
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic *g = targetGraphic.Get())
        g->stateTint = Color::White();
}

void Selectable::Load(const nlohmann::json &props) {
    Props::Read(props, "interactable", interactable);
    Props::Read(props, "pressedColor", pressedColor);
    Props::Read(props, "disabledColor", disabledColor);
}

} // namespace host
