/*
 * Passes ad calls to the host's rewarded-ad service and feeds its clock from Update with unscaled
 * frame time.
 */
#include "online/sdk/AdModuleLocal.h"

#include "host/loop/Time.h"
#include "host/platform/RewardedAdService.h"

namespace NuroGame {

using host::RewardedAdService;

void AdModuleLocal::Update() {
    RewardedAdService::Advance(host::Time::UnscaledDeltaTime());
}

void AdModuleLocal::SetUser(const std::string &userID) {
    RewardedAdService::SetUser(userID);
}

void AdModuleLocal::InitSDK(Callback callback) {
    // Events cross by number, so AdEvent must keep the same numeric values as the service's Event;
    // with an empty callback they are dropped.
    RewardedAdService::Init([callback = std::move(callback)](RewardedAdService::Event event, const std::string &text) {
        if (callback)
            callback(static_cast<AdEvent>(static_cast<int>(event)), text);
    });
}

void AdModuleLocal::ShowReward(int reason) {
    RewardedAdService::Show(reason);
}

bool AdModuleLocal::Ready() {
    return RewardedAdService::Ready();
}

} // namespace NuroGame
