#pragma once
#include "core/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/account/iAccount.h"
#include "online/server/ServerModule.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace NuroGame {

// The game's login flow: channel login, optional invite code, server login, the profile download with its
// seeds, account switch and logout (both restart at the logo scene), the server link's error dialogs and
// the gift-code grant. The title scene calls ShowLogin and waits for HOME_LOGINSUCCESS.
class TolvekAccountModule : public host::Component, public BaseModule {
public:
    static TolvekAccountModule *Instance();
    void Init() override;

    std::string PlatformName;
    std::string InviteCode;
    std::string gid;
    std::map<std::string, std::string> GoodsInfoData;
    bool GoodsInfoInited = false;

    void ShowLogin();
    void HandleSDKLoginSuccess(const iAccountUserInfo &info);
    void ServerLoginProcess();
    void OnHandleChannelCallback(AccountEvent event, const std::any &record);
    void HandleSDKLogout();
    void HandleSDKSwitch(const iAccountUserInfo &info);
    static void Restart();
    void HandlerInitLoginError(const iAccountErrorMsg &error);
    void ErrorHandler(ServerModule::ErrorType errorType, const std::string &msg, const nlohmann::json &result,
                      ServerModule::RetryAction retry);
    void CreateHero();
    void UseHero();
    std::string ChannelName();
    void RedeemGift(const std::string &code);
    void UpdateMails() {}

    // The invite-code window's buttons.
    void InviteOk(const std::string &code);
    void InviteCancel();

    // The purchase flow's handlers of the SDK's pay and goods answers (unset: ignored).
    std::function<void(const std::any &)> onPaySuccess;
    std::function<void(const std::any &)> onGoodsInfo;

    static const char *ErrorTypeName(ServerModule::ErrorType type);

private:
    void OnServerLogin(bool ok, const nlohmann::json &reply);
    void OnAllValues(bool ok, const nlohmann::json &reply);
    static void PushRecord(const std::vector<int> &record);
    // Kept only for the server login; never logged.
    std::string token;
};

} // namespace NuroGame
