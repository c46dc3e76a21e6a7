#pragma once
#include "base/bus/Args.h"
#include "compose/diagnostics/ConfigValueModule.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The tunable values window (FRAME_ID_CONFIG_VALUE): one button per value of ConfigValueModule, and raise and
// lower buttons that act on the chosen one at once.
class ConfigValueLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> ConfigDescription;
    host::Ref<host::Text> ConfigValueText; // the template names it "ConfigValue"
    host::Ref<host::Button> tempButton;
    host::Ref<host::Button> addbtn, delbtn, close;
    ConfigValue currentkey = ConfigValue::VSyncCount;

    void InitWithObjects(int frameID, Args *args) override;
    void UpdateConfigValue();
    void Load(const nlohmann::json &props) override;

private:
    int frameID_ = 0;
};

} // namespace NuroGame
