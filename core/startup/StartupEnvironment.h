#pragma once
#include <functional>

namespace NuroGame {

class RootModule;

// What the start-up reads from subsystems built elsewhere: the modules it creates before login that live
// outside the core (check-in, replenishment, behaviour trees, the account), the two interval refills, and
// the version chain. Their owners fill these in; an unset hook creates or registers nothing, and without a
// version chain the logo scene starts the modules itself.
struct StartupEnvironment {
    std::function<void(RootModule &)> checkin;       // gets CheckinModule
    std::function<void(RootModule &)> replenishment; // gets ReplenishmentModule
    std::function<void(RootModule &)> behaviorTree;  // gets BehaviorTreeModule
    std::function<int(RootModule &)> account;        // gets AccountModule, answers its ChannelID
    std::function<void(int)> addOnePP;               // PPModule.AddOnePP
    std::function<void(int)> addOneMainBox;          // MainBoxModule.AddOne
    std::function<void()> checkVersion;              // VersionModule.CheckVersion

    static StartupEnvironment &Current();
};

} // namespace NuroGame
