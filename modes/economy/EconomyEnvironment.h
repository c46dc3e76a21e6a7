#pragma once

namespace NuroGame {

// The home resources still answer three hooks that the core and the item grant keep: PP items (over the cap),
// the daily maximum of a counter (EverydayCountData) and the interval of a refill (A_TimeOnlineData). The app
// calls it once at start.
struct EconomyEnvironment {
    static void ConnectEnvironments();
};

} // namespace NuroGame
