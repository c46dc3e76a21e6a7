#pragma once
#include <functional>

namespace NuroGame {

// What the SDK adapters read from modules owned elsewhere (the account module, practice, the cards). Their
// owners fill these in; until then the neutral answers stand: the server link's channel (else 0), practice
// level 0, no card days left.
struct SdkEnvironment {
    std::function<int()> channelId;      // AccountModule.ChannelID
    std::function<int()> practiceLevel;  // the practice level
    std::function<int()> monthlyVipLeft; // MonthlyModule.VipLeft
    std::function<int()> weeklyVipLeft;  // WeeklyModule.VipLeft

    static SdkEnvironment &Current();
    static int ChannelId();
};

} // namespace NuroGame
