/*
 * Stands between the game and the channel's account SDK, and keeps the list of orders still
 * waiting for confirmation. Calls are passed to the account from SDKMap and do nothing, or give a
 * neutral answer, when there is none. SDK events come back through OnEvent, which filters payment
 * results before handing them to the callback given to InitSDK. Init must load the stored orders
 * before they are added, removed or looked up, as each change saves the whole set.
 */
#include "online/account/AccountModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "host/input/Input.h"
#include "host/scene/ComponentFactory.h"
#include "online/account/ChannelSDKModule.h"
#include "online/sdk/SDKMap.h"

namespace NuroGame {

AccountModule *AccountModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<AccountModule>() : nullptr;
}

iAccount *AccountModule::Account() {
    return SDKMap::Account();
}

void AccountModule::Init() {
    cancelpayorderid.clear();
    try {
        cporderID_extra = StorageModule::LoadStructDef(StorageKey::CpOrderIDs, tsl::ordered_set<std::string>{});
    } catch (const std::exception &e) {
        // A damaged record stays stored as it was, for a look at it; play goes on with nothing waiting.
        DebugTool::LogError(std::string("AccountModule: 待确认订单无法读取: ") + e.what());
        // Clears only the set in memory. The stored record is replaced at the next Save, which
        // happens when an order is added.
        cporderID_extra.clear();
    }
}

void AccountModule::Save() const {
    StorageModule::SaveStruct(StorageKey::CpOrderIDs, cporderID_extra);
}

void AccountModule::Add_cp_orderID(const std::string &cpOrderID) {
    // Saves only when the id is new, so adding the same order twice writes once.
    if (cporderID_extra.insert(cpOrderID).second)
        Save();
}

void AccountModule::Del_cp_orderID(const std::string &cpOrderID) {
    // An unknown id changes nothing and causes no write.
    if (cporderID_extra.erase(cpOrderID) > 0)
        Save();
}

bool AccountModule::Have_cp_orderID(const std::string &cpOrderID) const {
    return cporderID_extra.count(cpOrderID) != 0;
}

void AccountModule::InitSDK(AccountCallback value, bool review) {
    callback = std::move(value);
    if (iAccount *account = Account()) {
        // The SDK may keep this callback longer than the module lives, so each event looks the
        // module up through the Ref.
        host::Ref<AccountModule> self(this);
        account->InitSDK(
            [self](AccountEvent event, const std::any &record) {
                if (AccountModule *m = self.Get())
                    m->OnEvent(event, record);
            },
            review);
    }
}

// Exit events are handled here and never reach the callback. Failed and cancelled payments reach
// it as onPaySuccess, so that the order is confirmed with the server; the remaining events pass
// unchanged.
void AccountModule::OnEvent(AccountEvent event, const std::any &record) {
    switch (event) {
    case AccountEvent::onExitSuccess:
        ExitSuccess();
        return;
    case AccountEvent::onPaySuccess: {
        auto *result = std::any_cast<std::shared_ptr<iAccountPayResult>>(&record);
        // The channel reported this order as failed or cancelled and it is being confirmed already.
        if (result && *result && !cancelpayorderid.empty() && (*result)->cpOrderId == cancelpayorderid)
            return;
        break;
    }
    case AccountEvent::onPayFailed:
    case AccountEvent::onPayCancel: {
        // Ends the purchase wait at once, without waiting for the server's answer.
        NoticeUI::Broadcast(NoticeID::BUY_WAIT_END);
        auto *result = std::any_cast<std::shared_ptr<iAccountPayResult>>(&record);
        // Holds one id, so a later failed order replaces the earlier one. It is set before the
        // callback runs.
        if (result && *result)
            cancelpayorderid = (*result)->cpOrderId;
        // The server decides: a payment that really failed stays unconfirmed and expires.
        if (callback)
            callback(AccountEvent::onPaySuccess, record);
        return;
    }
    default:
        break;
    }
    if (callback)
        callback(event, record);
}

void AccountModule::ShowLogin() {
    if (iAccount *a = Account())
        a->ShowLogin();
}

void AccountModule::Logout() {
    if (iAccount *a = Account())
        a->Logout();
}

void AccountModule::CreateHero() {
    if (iAccount *a = Account())
        a->CreateHero();
}

void AccountModule::UseHero() {
    if (iAccount *a = Account())
        a->UseHero();
}

void AccountModule::Exit(bool tips) {
    if (iAccount *a = Account())
        a->Exit(tips);
}

void AccountModule::Funtion(AccountFunction funcenum, const std::vector<std::any> &param) {
    if (iAccount *a = Account())
        a->Function(funcenum, param);
}

std::string AccountModule::ChannelUserName() {
    iAccount *a = Account();
    return a ? a->ChannelUserName() : "";
}

int AccountModule::ChannelID() {
    iAccount *a = Account();
    // 0 stands for no account.
    return a ? a->ChannelID() : 0;
}

void AccountModule::ExitSuccess() {
    Exit(false);
}

void AccountModule::Purchase(const std::string &cpOrderID, const std::string &purchaseID, int paymoney,
                             const std::string &goodsname, const std::string &extra) {
    // The order is stored before the channel is called, so it is still known at the next start if
    // the game closes during payment.
    Add_cp_orderID(cpOrderID);
    if (iAccount *a = Account())
        a->Purchase(cpOrderID, purchaseID, paymoney, goodsname, extra);
}

void AccountModule::Update() {
    // Reacts to the release, so holding the key down does not repeat the question.
    if (host::Input::GetKeyUp(host::Key::Escape))
        OnBackKey();
}

void AccountModule::OnBackKey() {
    iAccount *a = Account();
    if (!a)
        return;
    // A channel with its own exit dialog is asked to show it; otherwise the game asks, and the ok
    // button exits without a further dialog.
    if (a->HasExitDialog()) {
        a->Exit(true);
        return;
    }
    // The tips frame may outlast this module, so its button checks the Ref before calling Exit.
    host::Ref<AccountModule> self(this);
    Tools::ShowTipsFrame("tips", "quit_game",
                         std::make_shared<ButtonData>("quit_ok",
                                                      [self] {
                                                          if (AccountModule *m = self.Get())
                                                              m->Exit(false);
                                                      }),
                         std::make_shared<ButtonData>("quit_cancel", [] {
                             NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_TIPS});
                         }));
}

} // namespace NuroGame
