/*
 * Binds the invite-code window to the login flow: Load resolves the template's widgets,
 * InitWithObjects wires the buttons, and a press hands control to TolvekAccountModule.
 * InitWithObjects can wire only what Load has found, so Load has to run first. Closing the window
 * is left to InviteOk and InviteCancel.
 */
#include "online/account/TipsInviteCodeFrame.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "kit/frame/FrameParts.h"
#include "online/account/TolvekAccountModule.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

void TipsInviteCodeFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    inputField = host::Ref<host::InputField>(FrameParts::Find<host::InputField>(root, props, "inputField"));
    ok = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "ok"));
    cancel = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "cancel"));
}

void TipsInviteCodeFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(std::vector<int>{1, 9});
    // The listeners hold a Ref and resolve it at press time, so a press after the window has gone
    // does nothing.
    host::Ref<TipsInviteCodeFrame> self(this);
    if (ok)
        ok->AddListener([self] {
            if (auto *f = self.Get())
                f->OnOk();
        });
    if (cancel)
        cancel->AddListener([self] {
            if (auto *f = self.Get())
                f->OnCancel();
        });
}

void TipsInviteCodeFrame::OnOk() {
    // Without an input field the code is empty and InviteOk still runs.
    std::string code = inputField ? inputField->GetText() : "";
    if (TolvekAccountModule *account = TolvekAccountModule::Instance())
        account->InviteOk(code);
}

void TipsInviteCodeFrame::OnCancel() {
    if (TolvekAccountModule *account = TolvekAccountModule::Instance())
        account->InviteCancel();
}

NURO_COMPONENT(TipsInviteCodeFrame);

} // namespace NuroGame
