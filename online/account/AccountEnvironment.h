#pragma once
#include "core/cost/CostReason.h"
#include "gear/items/ItemObj.h"

#include <functional>
#include <string>

namespace NuroGame {

// What the login flow reads from subsystems built elsewhere (the mode switch, the purchase flow, the
// activities, the view creature's grant). Their owners fill these in; until then the neutral answers stand:
// nothing to close, no goods prices asked, no activity module, rewards granted without the fly-in.
struct AccountEnvironment {
    std::function<void()> logoutClose;                               // LogicModule.LogoutClose
    std::function<void()> requireGoodsInfo;                          // TolvekAccountModule.RequireGoodsInfo (purchases)
    std::function<void()> createActivity;                            // gets ActivityModule
    std::function<void(const ItemObjList &, CostReason)> grantDrops; // Creature.ViewControlCreature.GetDropList

    static AccountEnvironment &Current();
    // The running build's version text ("1.9.5"): the server link's hook when set.
    static std::string AppVersion();
    static constexpr const char *BuildVersion = "1.9.5";
};

} // namespace NuroGame
