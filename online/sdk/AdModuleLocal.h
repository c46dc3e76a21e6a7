#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/sdk/iAd.h"

namespace NuroGame {

// A provider that plays the host's local rewarded videos: they load, take their time and can fail, so the
// game's ad flow can be played and tested as it behaves with a network provider. Moves the provider's clock
// on by real time every frame.
class AdModuleLocal : public host::Component, public BaseModule, public iAd {
public:
    void Init() override {}
    void Update() override;
    void SetUser(const std::string &userID) override;
    void InitSDK(Callback callback) override;
    void ShowReward(int reason) override;
    bool Ready() override;
    std::vector<std::string> GetNesPermissions() override { return neededPermissions; }
    std::vector<std::string> GetOptPermissions() override { return optionalPermissions; }

    // The local provider needs no permission unless told (tests of the permission request).
    std::vector<std::string> neededPermissions;
    std::vector<std::string> optionalPermissions;
};

} // namespace NuroGame
