#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/account/ChannelSDK.h"
#include "online/account/iAccount.h"

#include <cstdint>
#include <optional>

namespace NuroGame {

// The build's iAccount over the channel SDK: forwards the calls and turns the SDK's callbacks into
// AccountEvent values with records of its own. While it lives, the SDK's callbacks are delivered once a frame
// from a frame hook (not from a component's Update, since a callback may tear the registry down).
class ChannelSDKModule : public host::Component, public BaseModule, public iAccount {
public:
    static ChannelSDKModule *Instance();
    void Init() override {}
    void Awake() override;
    void OnDestroy() override;

    void InitSDK(AccountCallback callback, bool review) override;
    void ShowLogin() override;
    void Logout() override;
    void Purchase(const std::string &cpOrderID, const std::string &purchaseID, int paymoney,
                  const std::string &goodsname, const std::string &extra) override;
    bool HasExitDialog() override;
    void Exit(bool tips) override;
    std::string SDKVersion() override;
    std::string ChannelUserName() override;
    int ChannelID() override;
    void CreateHero() override;
    void UseHero() override;
    void Function(AccountFunction funcenum, const std::vector<std::any> &param) override;

    static constexpr int64_t DefaultRegistTime = 1577808000;
    static constexpr int GoodsInfoFunctionCode = 109;
    int64_t RegistTime = DefaultRegistTime;
    bool review = false;

    // The role record, built on first use and then handed out unchanged.
    const ChannelSDK::Role &RoleInfo();

private:
    void Emit(AccountEvent event, const std::any &record);
    AccountCallback callback;
    std::optional<ChannelSDK::Role> role;
    int pumpHook = 0;
};

} // namespace NuroGame
