#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/sdk/iAd.h"

namespace NuroGame {

// The provider of a build without ads: never ready, and asked to show one it reports success at once.
class AdModuleEmpty : public host::Component, public BaseModule, public iAd {
public:
    void Init() override {}
    void SetUser(const std::string &) override {}
    void InitSDK(Callback callback) override { kept = std::move(callback); }
    void ShowReward(int) override {
        if (auto callback = kept)
            callback(AdEvent::onShowSuccess, "");
    }
    bool Ready() override { return false; }
    std::vector<std::string> GetNesPermissions() override { return {}; }
    std::vector<std::string> GetOptPermissions() override { return {}; }
    void LoadAd() {}
    void SetErrorCall() {}

private:
    Callback kept;
};

} // namespace NuroGame
