/*
 * Keeps a switch's state, its graphic and its listeners in step, and lets a group hold one lit
 * toggle at a time. Clicks and setters pass through Set, which reports a lit toggle to its group;
 * the group then puts out the others with ForceOff. ForceOff doesn't call the group back, so the
 * sweep can't recurse.
 */
#include "host/widgets/Toggle.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/Graphic.h"

#include <algorithm>

namespace host {

ToggleGroup *Toggle::Group() const {
    return static_cast<ToggleGroup *>(group_.Get());
}

void Toggle::SetGroup(ToggleGroup *group) {
    if (ToggleGroup *old = Group())
        old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins: whichever member was lit before goes off and tells
        // its listeners.
        if (isOn_)
            group->NotifyOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup *g = Group();
    // The lit toggle of a group that must keep one lit stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff)
        return;
    // Compared before the state is overwritten, so setting the same value again stays silent.
    bool changed = on != isOn_;
    isOn_ = on;
    // Runs whatever notify says: the toggles put out here still tell their own listeners, and do
    // so before this one's.
    if (on && g)
        g->NotifyOn(this);
    ShowGraphic();
    if (changed && notify) {
        // Iterates a copy, because a listener may add or clear listeners while it runs.
        auto copy = listeners_;
        for (auto &entry : copy)
            World::Guard("toggle value changed", [&] { entry.second(on); });
    }
}

// Bypasses Set, which would refuse to put out the lit toggle while allowSwitchOff is false.
void Toggle::ForceOff() {
    if (!isOn_)
        return;
    isOn_ = false;
    ShowGraphic();
    auto copy = listeners_;
    for (auto &entry : copy)
        World::Guard("toggle value changed", [&] { entry.second(false); });
}

void Toggle::ShowGraphic() {
    if (Graphic *g = graphic.Get())
        g->SetEnabled(isOn_);
}

int Toggle::AddListener(std::function<void(bool)> fn) {
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
}

void Toggle::OnPointerClick(const PointerEvent &) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup *g = Group())
        g->Unregister(this);
}

void Toggle::Load(const nlohmann::json &props) {
    Selectable::Load(props);
    // Written straight to the field, so neither group nor listeners hear of it; Start brings the
    // graphic into line.
    Props::Read(props, "isOn", isOn_);
    std::string path;
    Props::Read(props, "graphic", path);
    if (!path.empty())
        if (Object *o = GetObject()->Find(path))
            graphic = o->GetComponent<Graphic>();
}

void ToggleGroup::Register(Toggle *t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end())
        toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle *t) {
    // Also drops references whose toggle is already gone.
    std::erase_if(toggles_, [t](const Ref<Toggle> &r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyOn(Toggle *lit) {
    // A copy again, since listeners run by ForceOff may join or leave the group.
    for (auto &r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle *t = r.Get(); t && t != lit && t->IsOn())
            t->ForceOff();
}

bool ToggleGroup::AnyOn() const {
    return ActiveToggle() != nullptr;
}

Toggle *ToggleGroup::ActiveToggle() const {
    for (auto &r : toggles_)
        if (Toggle *t = r.Get(); t && t->IsOn())
            return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // ForceOff ignores this flag; it matters to listeners that call SetIsOn(false) during the
    // sweep.
    allowSwitchOff = true;
    for (auto &r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle *t = r.Get())
            t->ForceOff();
    allowSwitchOff = keep;
}

void ToggleGroup::Load(const nlohmann::json &props) {
    Props::Read(props, "allowSwitchOff", allowSwitchOff);
}

NURO_COMPONENT(Toggle);
NURO_COMPONENT(ToggleGroup);

} // namespace host
