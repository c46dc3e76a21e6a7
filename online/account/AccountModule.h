#pragma once
#include "core/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/account/iAccount.h"

namespace NuroGame {

// The adapter the game talks to: every call goes to the build's channel adapter (Account), the exit event
// is handled here and everything else is passed to the game's callback unchanged.
class AccountModule : public host::Component, public BaseModule {
public:
    static AccountModule *Instance();
    // The build's iAccount (the channel SDK module); null while the registry is torn down.
    static iAccount *Account();

    void Init() override {}
    void OnDestroy() override { callback = nullptr; }

    void InitSDK(AccountCallback callback, bool review);
    void ShowLogin();
    void Logout();
    void CreateHero();
    void UseHero();
    void Exit(bool tips);
    void Funtion(AccountFunction funcenum, const std::vector<std::any> &param);
    std::string ChannelUserName();
    int ChannelID();
    void ExitSuccess();
    void Purchase(const std::string &cpOrderID, const std::string &purchaseID, int paymoney,
                  const std::string &goodsname, const std::string &extra);

    // The device's back key was released: the channel's exit dialog, or our own quit box.
    void OnBackKey();

    // Payment events (the purchase flow translates them); unset: passed on unchanged.
    std::function<bool(AccountEvent, const std::any &)> payEventHandler;

private:
    void OnEvent(AccountEvent event, const std::any &record);
    AccountCallback callback;
};

} // namespace NuroGame
