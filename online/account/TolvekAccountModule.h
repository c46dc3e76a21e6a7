#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/account/PayExtra.h"
#include "online/account/iAccount.h"
#include "online/server/ServerModule.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace NuroGame {

// The game's login flow: channel login, optional invite code, server login, the profile download with its
// seeds, account switch and logout (both restart at the logo scene), the server link's error dialogs and
// the gift-code grant. The title scene calls ShowLogin and waits for HOME_LOGINSUCCESS. It also runs the
// real-money purchases: payment through the channel, confirmation by the server, delivery through the store.
class TolvekAccountModule : public host::Component, public BaseModule {
public:
    static TolvekAccountModule *Instance();
    void Init() override;
    // While active, every home-city arrival re-checks the orders still waiting (CHECK_ORDERS).
    void OnEnable() override;
    void OnDisable() override;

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

    // ---- purchases
    // Pays for a store product: a new order id, remembered as waiting, the payment, the waiting window.
    void Purchase(const std::string &purchaseID, int payvalue, int getvalue, const std::string &itemname,
                  const std::string &getkey);
    // "{user id}-{UTC Unix seconds}".
    static std::string GetNuroGameOrderID(const std::string &userId);
    // Asks the channel for the prices of every real-money store row.
    void RequireGoodsInfo();
    // The channel's price answer: a JSON object of product id to {"price", "currencyCode"}.
    void HandleSDKFuncSuccess(const std::string &answer);
    void HandleSDKPaySuccess(const iAccountPayResult &result);
    // Asks the server whether the order is paid; with retry, the server link asks again along its ladder
    // while the answer is "not paid yet".
    void ConfirmPayByCpID(const std::string &orderId, bool retry);
    // Every waiting order asked once.
    void CheckOrders();
    // Drops the order id once it is older than the expiry; an id that names no time stays.
    void CheckAndDeleteOrder(const std::string &orderId);
    // Delivers the store row whose product id the extra names; a product no row sells grants nothing.
    void GetPayReward(const PayExtra &extra);
    void OnCheckOrders(NoticeID id, Args *args);

    static const char *ErrorTypeName(ServerModule::ErrorType type);

private:
    void OnServerLogin(bool ok, const nlohmann::json &reply);
    // The account-change wipe when the store names another account or none; a damaged account file or
    // record keeps everything and tells the player.
    void KeepAccountOfThisDevice();
    std::string reportedDamage;
    void OnAllValues(bool ok, const nlohmann::json &reply);
    void OnPayConfirmed(const std::string &orderId, const nlohmann::json &reply);
    static void PushRecord(const std::vector<int> &record);
    // Kept only for the server login; never logged.
    std::string token;
};

} // namespace NuroGame
