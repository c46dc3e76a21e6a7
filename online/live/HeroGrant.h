#pragma once
#include "core/cost/CostReason.h"
#include "gear/items/ItemObj.h"

namespace NuroGame {

// Rewards of the live features go to the player's hero, which grants them and flies them in; with no hero
// on the field (a test, a window opened before the home city is in) they are granted without the display.
struct HeroGrant {
    static void Grant(const ItemObjList &list, CostReason reason);
};

} // namespace NuroGame
