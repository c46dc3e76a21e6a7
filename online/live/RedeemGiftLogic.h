#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Button;
class InputField;
} // namespace host

namespace NuroGame {

// The gift-code window (FRAME_ID_REDEEMGIFT, [id]): the typed code goes to the account module's redeem
// request; the window stays open until a reply succeeds.
class RedeemGiftLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::InputField> input;
    host::Ref<host::Button> okbtn;
    host::Ref<host::Button> closebtn;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;

    // The code without any tab, line break or blank, also inside it.
    static std::string CleanCode(const std::string &typed);
    // One OK tap: an empty code sends nothing; each other tap sends one request.
    static bool Submit(const std::string &typed);
};

} // namespace NuroGame
