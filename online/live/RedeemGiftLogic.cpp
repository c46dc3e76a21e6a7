/*
 * Connects the gift-code window's buttons: closing broadcasts FRAME_CLOSE, and OK passes the typed
 * text through CleanCode to the account module.
 */
#include "online/live/RedeemGiftLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "kit/frame/FrameParts.h"
#include "online/account/TolvekAccountModule.h"

namespace NuroGame {

void RedeemGiftLogic::Load(const nlohmann::json &props) {
    input = host::Ref<host::InputField>(FrameParts::Find<host::InputField>(GetObject(), props, "input"));
    okbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "okbtn"));
    closebtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "closebtn"));
}

void RedeemGiftLogic::InitWithObjects(int frameID, Args *) {
    if (host::Button *button = closebtn.Get())
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    if (host::Button *button = okbtn.Get()) {
        // The listener holds a Ref to the field and not this component, and checks it at the tap.
        // The text is read at that moment, so later edits count.
        host::Ref<host::InputField> field = input;
        button->AddListener([field] {
            if (host::InputField *f = field.Get())
                Submit(f->GetText());
        });
    }
}

// Drops four characters wherever they stand, so " AB 12\n" becomes "AB12". Case, hyphens and other
// bytes pass unchanged.
std::string RedeemGiftLogic::CleanCode(const std::string &typed) {
    std::string code;
    for (char c : typed) {
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            code.push_back(c);
    }
    return code;
}

// True means the request was handed to the account module, not that the code was accepted; an
// empty code or an absent module gives false.
bool RedeemGiftLogic::Submit(const std::string &typed) {
    std::string code = CleanCode(typed);
    if (code.empty())
        return false;
    // The account module sends it and handles the answer: the grant, or the refusal's dialog.
    if (TolvekAccountModule *account = TolvekAccountModule::Instance()) {
        account->RedeemGift(code);
        return true;
    }
    return false;
}

NURO_COMPONENT(RedeemGiftLogic);

} // namespace NuroGame
