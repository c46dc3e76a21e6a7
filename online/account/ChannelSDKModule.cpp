/*
 * Connects the game's account interface to the channel SDK. InitSDK installs a listener whose
 * functions pack the SDK's plain values into records and pass them through Emit to the game's
 * callback. The SDK only queues its events, and the frame hook added in Awake is what delivers
 * them, so without that hook no event arrives, not even the init result. OnDestroy undoes both the
 * hook and the listener. The role record sent with payments and role reports is built once from
 * the review flag, the channel id and the registration time, so those have to be set before its
 * first use.
 */
#include "online/account/ChannelSDKModule.h"

#include "base/registry/RootModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/World.h"

#include <memory>

namespace NuroGame {

// Null once the registry is gone, so callers have to check the result.
ChannelSDKModule *ChannelSDKModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ChannelSDKModule>() : nullptr;
}

void ChannelSDKModule::Awake() {
    // The hook captures nothing and goes to the SDK itself, so a callback that destroys this
    // module in the middle of a pump leaves the hook no dangling pointer. Without a current world
    // no hook is added and pumpHook stays 0.
    if (host::World *world = host::World::Current())
        pumpHook = world->AddHook(host::Phase::Update, [] { ChannelSDK::Instance().Pump(); });
}

void ChannelSDKModule::OnDestroy() {
    // The world may already be gone at teardown, and 0 means that no hook was added.
    if (host::World *world = host::World::Current(); world && pumpHook)
        world->RemoveHook(pumpHook);
    pumpHook = 0;
    callback = nullptr;
    // Also drops the events still queued, so they do not reach a listener installed later.
    ChannelSDK::Instance().ClearListener();
}

// Events that come before InitSDK or after OnDestroy find no callback and are dropped.
void ChannelSDKModule::Emit(AccountEvent event, const std::any &record) {
    if (callback)
        callback(event, record);
}

void ChannelSDKModule::InitSDK(AccountCallback value, bool reviewFlag) {
    // Callback and flag are stored before the listener is installed, so both are in place when the
    // first event is delivered.
    callback = std::move(value);
    review = reviewFlag;
    // The listener may outlive this module inside the SDK for a moment; the reference reads null then.
    host::Ref<ChannelSDKModule> self(this);
    // Each of these helpers takes an event and returns a listener function for it. The record
    // travels as a shared_ptr inside std::any, so the receiver has to cast to that exact
    // shared_ptr type, here of iAccountUserInfo.
    auto user = [self](AccountEvent event) {
        return [self, event](const std::string &uid, const std::string &userName, const std::string &token) {
            auto info = std::make_shared<iAccountUserInfo>();
            info->uid = uid;
            info->userName = userName;
            info->token = token;
            if (auto *m = self.Get())
                m->Emit(event, info);
        };
    };
    auto error = [self](AccountEvent event) {
        return [self, event](const std::string &msg) {
            auto info = std::make_shared<iAccountErrorMsg>();
            info->errMsg = msg;
            if (auto *m = self.Get())
                m->Emit(event, info);
        };
    };
    // The same record serves all three payment results. A cancelled order "A1" arrives as
    // onPayCancel with an empty orderId and cpOrderId "A1".
    auto pay = [self](AccountEvent event) {
        return [self, event](const std::string &orderId, const std::string &cpOrderId, const std::string &extra) {
            auto info = std::make_shared<iAccountPayResult>();
            info->orderId = orderId;
            info->cpOrderId = cpOrderId;
            info->extraParam = extra;
            if (auto *m = self.Get())
                m->Emit(event, info);
        };
    };
    // These events carry an empty std::any, so there is nothing to cast.
    auto plain = [self](AccountEvent event) {
        return [self, event] {
            if (auto *m = self.Get())
                m->Emit(event, std::any());
        };
    };
    ChannelSDK::Listener listener;
    listener.onInitSuccess = plain(AccountEvent::onInitSuccess);
    listener.onInitFailed = error(AccountEvent::onInitFailed);
    listener.onLoginSuccess = user(AccountEvent::onLoginSuccess);
    listener.onLoginFailed = error(AccountEvent::onLoginFailed);
    listener.onSwitchAccount = user(AccountEvent::onSwitchAccountSuccess);
    listener.onLogout = plain(AccountEvent::onLogoutSuccess);
    listener.onPaySuccess = pay(AccountEvent::onPaySuccess);
    listener.onPayFailed = pay(AccountEvent::onPayFailed);
    listener.onPayCancel = pay(AccountEvent::onPayCancel);
    listener.onExit = plain(AccountEvent::onExitSuccess);
    // Function results carry a bare std::string, not a shared record, and the function code is not
    // passed on.
    listener.onFunctionSuccess = [self](int, const std::string &answer) {
        if (auto *m = self.Get())
            m->Emit(AccountEvent::onFuncSuccess, answer);
    };
    listener.onFunctionFailed = [self](int, const std::string &msg) {
        if (auto *m = self.Get())
            m->Emit(AccountEvent::onFuncFailed, msg);
    };
    ChannelSDK::Instance().SetListener(std::move(listener));
}

void ChannelSDKModule::ShowLogin() {
    ChannelSDK::Instance().Login();
}
void ChannelSDKModule::Logout() {
    ChannelSDK::Instance().Logout();
}

void ChannelSDKModule::Purchase(const std::string &cpOrderID, const std::string &purchaseID, int paymoney,
                                const std::string &goodsname, const std::string &extra) {
    ChannelSDK::Order order;
    order.goodsId = purchaseID;
    order.goodsName = goodsname;
    order.amount = paymoney;
    order.count = 1;
    order.cpOrderId = cpOrderID;
    order.extras = extra;
    ChannelSDK::Instance().Pay(order, RoleInfo());
}

bool ChannelSDKModule::HasExitDialog() {
    return ChannelSDK::Instance().HasExitDialog();
}

// With tips the SDK answers with onExitSuccess and the game does the quitting; without tips the
// application quits directly and no event follows.
void ChannelSDKModule::Exit(bool tips) {
    if (tips)
        ChannelSDK::Instance().Exit();
    else
        ChannelSDK::Instance().ExitGame();
}

std::string ChannelSDKModule::SDKVersion() {
    ChannelSDK &sdk = ChannelSDK::Instance();
    // With the default script this gives "local-channel-1.0/local".
    return sdk.Version() + "/" + sdk.ChannelName();
}

std::string ChannelSDKModule::ChannelUserName() {
    // This is the channel's name, "local" by default, not the name of the signed-in player.
    return ChannelSDK::Instance().ChannelName();
}
int ChannelSDKModule::ChannelID() {
    return ChannelSDK::Instance().ChannelType();
}
void ChannelSDKModule::CreateHero() {
    ChannelSDK::Instance().CreateRole(RoleInfo());
}
void ChannelSDKModule::UseHero() {
    ChannelSDK::Instance().EnterGame(RoleInfo());
}

void ChannelSDKModule::Function(AccountFunction funcenum, const std::vector<std::any> &param) {
    switch (funcenum) {
    case AccountFunction::GOODS_INFO:
        ChannelSDK::Instance().CallFunction(GoodsInfoFunctionCode);
        break;
    case AccountFunction::SET_REGIST_TIME:
        if (!param.empty()) {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // plain int is ignored and the old time stays.
            if (auto *v = std::any_cast<int64_t>(&param[0]))
                RegistTime = *v;
        }
        break;
    }
}

const ChannelSDK::Role &ChannelSDKModule::RoleInfo() {
    // Built once and then kept: a review flag or RegistTime that changes afterwards has no effect
    // on the record.
    if (!role) {
        // With the default script the id is "994" and the server name "994服务器"; under review the
        // id is "999".
        std::string serverId = review ? "999" : std::to_string(ChannelID());
        role = ChannelSDK::Role{
            {"serverId", serverId},
            {"serverName", serverId + "服务器"},
            {"roleName", "钱多多"},
            {"roleId", "000001"},
            {"roleBalance", "0"},
            {"vipLevel", "1"},
            {"roleLevel", "1"},
            {"partyName", "同济会"},
            {"roleCreateTime", std::to_string(RegistTime)},
            {"gender", "男"},
            {"power", "38"},
            {"partyId", "1100"},
            {"professionId", "11"},
            {"profession", "法师"},
            {"partyRoleId", "1"},
            {"partyRoleName", "帮主"},
            {"friendList", "无"},
        };
    }
    return *role;
}

} // namespace NuroGame
