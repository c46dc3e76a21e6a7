#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class InputField;
} // namespace host

namespace NuroGame {

// The invite-code window of a first login (FRAME_ID_TIPSINVITECODE_FRAME, [id]): OK logs in with the code as
// typed, Cancel logs out. Each button is wired only when the template has it.
class TipsInviteCodeFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::InputField> inputField;
    host::Ref<host::Button> ok;
    host::Ref<host::Button> cancel;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void OnOk();
    void OnCancel();
};

} // namespace NuroGame
