#pragma once
#include "online/account/AccountEvent.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NuroGame {

// The event callback of the account adapters: the event and its record (an iAccountErrorMsg,
// iAccountUserInfo or iAccountPayResult, or the answer text of a function; empty when there is none).
using AccountCallback = std::function<void(AccountEvent, const std::any &)>;

// The channel adapter, one per build.
class iAccount {
public:
    virtual ~iAccount() = default;
    virtual void InitSDK(AccountCallback callback, bool review) = 0;
    virtual void ShowLogin() = 0;
    virtual void Logout() = 0;
    virtual void Purchase(const std::string &cpOrderID, const std::string &purchaseID, int paymoney,
                          const std::string &goodsname, const std::string &extra) = 0;
    virtual bool HasExitDialog() = 0;
    virtual void Exit(bool tips) = 0;
    virtual std::string SDKVersion() = 0;
    virtual std::string ChannelUserName() = 0;
    virtual int ChannelID() = 0;
    virtual void CreateHero() = 0;
    virtual void UseHero() = 0;
    virtual void Function(AccountFunction funcenum, const std::vector<std::any> &param) = 0;
};

} // namespace NuroGame
