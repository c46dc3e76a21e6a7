#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class Button;
class InputField;
class Object;
class Text;
} // namespace host

namespace NuroGame {

// The GM panel (FRAME_ID_GM): one button per developer command; the commands that take a value show the input
// bar and act when its confirm button is pressed. Who may open it is the settings window's business.
class GMLogic : public host::Component, public iFrameLogic {
public:
    enum GMCmd {
        Upgrade = 0,
        OpenDoor = 1,
        MaxEquip = 2,
        Gold = 3,
        Diamond = 4,
        SwitchFPS = 5,
        SwitchCFG = 6,
        Drop = 7,
        Practice = 8,
        ClearWeapon = 9,
        HeroDie = 10,
        MaxStarLevel = 11,
        GetAllDrops = 12,
        NextFloor = 13,
        RemoveSave = 14,
        GetTaskDrops = 15,
        ToFinalLevel = 16,
        AllPass = 17,
        TalentExp = 18,
        TalentLv = 19,
        ResetTowerLTC = 20,
        SelectTowerLevel = 21,
    };
    static constexpr int CommandCount = 22;

    host::Ref<host::Object> infoobj;
    host::Ref<host::Text> desc;
    host::Ref<host::InputField> input;
    host::Ref<host::Button> active;
    host::Ref<host::Button> close;
    std::vector<host::Ref<host::Button>> buttons;

    void InitWithObjects(int frameID, Args *args) override;
    void OnButtonClick(GMCmd cmd);
    void UpdateInfoBar(GMCmd cmd);
    void Load(const nlohmann::json &props) override;

    // The hint (placeholder) and description of a command that takes a value; nothing for the others.
    struct InputText {
        const char *hint;
        const char *description;
    };
    static std::optional<InputText> InputOf(GMCmd cmd);
    // A whole decimal integer, with an optional sign and spaces around it.
    static std::optional<int> ParseInt(const std::string &text);
    // What the confirm button does for an input command with the typed text.
    static void RunInput(GMCmd cmd, const std::string &text);

private:
    int frameID_ = 0;
};

} // namespace NuroGame
