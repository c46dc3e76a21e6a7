#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Button;
class Object;
class Text;
} // namespace host

namespace NuroGame {

// The settings window (FRAME_ID_SETTING): sound and music switches, hp bars and name labels, the control
// layout, the account id and version, the GM panel for GM accounts, the player forum where the build has one,
// and giving up the current stage or run. It keeps nothing itself: each tap writes through the modules and
// redraws from them. Every reference is a path from the window's root in the template; an absent one is
// skipped.
class SetFrameLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> giveup, close, musicon, musicoff, audioon, audiooff, bloodbar_on, bloodbar_off, name_on,
        name_off, logout, goforum;
    host::Ref<host::Button> gm;
    std::vector<host::Ref<host::Button>> controlviewstyles;
    std::vector<host::Ref<host::Object>> controlactivetags;
    host::Ref<host::Text> usergid;
    host::Ref<host::Text> versiontext;

    void InitWithObjects(int frameID, Args *args) override;
    // Of each on/off pair only the button that changes the current value shows; give-up shows outside the
    // home city.
    void UpdateUI();
    // Marks the current control layout.
    void UpdateControlTag();
    void GiveUp();
    static void EndFightAndClearRun();

    void Load(const nlohmann::json &props) override;

private:
    int frameID_ = 0;
};

} // namespace NuroGame
