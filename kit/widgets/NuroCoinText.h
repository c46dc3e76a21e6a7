#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
class Text;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

// A coin counter that counts up to its target in growing steps, one step per "change_value" frame event of
// its "start" animation, so the art sets the pace. It never counts down: a lower target shows at once.
class NuroCoinText : public host::Component {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Armature> armatureComponent;
    int current = -1;
    int target = 0;
    bool ischanging = false;

    void SetValue(int v);
    bool IsChanging() const { return ischanging; }

    void Awake() override;
    void OnDestroy() override;
    void Load(const nlohmann::json &props) override;

private:
    void OnFrameEvent(const host::ArmatureEvent &e);
    void ChangeValue();
    int listener_ = 0;
};

} // namespace NuroGame
