#pragma once
#include "host/widgets/Selectable.h"

#include <functional>
#include <vector>

namespace host {

class ToggleGroup;

// An on/off switch: a click flips it (in a group, only on); the checkmark graphic shows while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Without telling the listeners (a window restoring its state).
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup *group);
    // Off and told, whatever the group's rule (the group lighting another one).
    void ForceOff();
    ToggleGroup *Group() const;
    int AddListener(std::function<void(bool)> fn);
    void RemoveAllListeners() { listeners_.clear(); }

    void OnPointerClick(const PointerEvent &e) override;
    void Start() override;
    void OnDestroy() override;
    void Load(const nlohmann::json &props) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<Component> group_;
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    int next_ = 1;
};

// Keeps at most one of its toggles on; with allowSwitchOff false, a click on the lit one leaves it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void Register(Toggle *t);
    void Unregister(Toggle *t);
    void NotifyOn(Toggle *t);
    bool AnyOn() const;
    Toggle *ActiveToggle() const;
    void SetAllTogglesOff();
    void Load(const nlohmann::json &props) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace host
