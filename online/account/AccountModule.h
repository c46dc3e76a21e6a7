#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/account/iAccount.h"

#include <tsl/ordered_set.h>

#include <string>

namespace NuroGame {

// The adapter the game talks to: every call goes to the build's channel adapter (Account), the exit event
// is handled here, the payment reports are translated, and everything else is passed to the game's callback
// unchanged. It also keeps the order ids still waiting for the server's confirmation, across restarts.
class AccountModule : public host::Component, public BaseModule {
public:
    static AccountModule *Instance();
    // The build's iAccount (the channel SDK module); null while the registry is torn down.
    static iAccount *Account();

    // Loads the waiting order ids from the local store.
    void Init() override;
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
    // Remembers the order id as waiting, then pays through the channel.
    void Purchase(const std::string &cpOrderID, const std::string &purchaseID, int paymoney,
                  const std::string &goodsname, const std::string &extra);

    // The waiting order ids; Add and Del store the set only when they change it.
    void Add_cp_orderID(const std::string &cpOrderID);
    void Del_cp_orderID(const std::string &cpOrderID);
    bool Have_cp_orderID(const std::string &cpOrderID) const;
    const tsl::ordered_set<std::string> &GetAll_cp_orderID() const { return cporderID_extra; }

    // The order id of the last payment the channel reported as failed or cancelled.
    std::string cancelpayorderid;

    // The device's back key was released: the channel's exit dialog, or our own quit box.
    void OnBackKey();
    // Looks for the back key's release once a frame (Escape on the desktop).
    void Update() override;

private:
    void OnEvent(AccountEvent event, const std::any &record);
    void Save() const;
    AccountCallback callback;
    tsl::ordered_set<std::string> cporderID_extra;
};

} // namespace NuroGame
