#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "online/sdk/iAd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace NuroGame {

// The rewarded-video facade: spends a no-ad voucher when the player holds one, otherwise has the build's
// provider show a video with the game muted; the caller's action runs only when the video was watched.
class AdModule : public host::Component, public BaseModule {
public:
    enum class AdReason { TV = 0, Store = 1, Relive = 2, ResultDoubleDice = 3, PP = 4, Remake = 5, MainBox = 6 };
    static constexpr AdReason None = AdReason::MainBox;
    static constexpr AdReason Express = AdReason::MainBox;
    using RewardAction = std::function<void(AdReason, bool)>;

    static AdModule *Instance();
    static std::string ReasonName(AdReason reason);
    static std::string EventName(AdEvent event);

    void Init() override {}
    void InitSDK();
    bool ReadyReward(AdReason reason);
    void ShowRewardBasedVideo(AdReason reason, RewardAction raction);
    void Callback(AdEvent adevent, const std::string &data);
    void Load() {}

    bool Muting() const { return muteRoutine != 0; }
    static constexpr float MuteSeconds = 30.0f;

private:
    host::Routine MuteWait();
    void StopMute();
    void ReportError(AdEvent adevent, const std::string &data);

    AdReason reason = AdReason::TV;
    RewardAction raction;
    uint64_t muteRoutine = 0;
};

} // namespace NuroGame
