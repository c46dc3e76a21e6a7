#include "host/widgets/Button.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/World.h"

namespace host {

int Button::AddListener(std::function<void()> fn) {
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto &l) { return l.first == id; });
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // A listener may remove listeners or destroy the button: run over a copy.
    auto copy = listeners_;
    for (auto &[id, fn] : copy)
        World::Guard("button click", fn);
}

void Button::OnPointerClick(const PointerEvent &) {
    Click();
}

NURO_COMPONENT(Button);

} // namespace host
