#pragma once
#include "core/cost/CostReason.h"
#include "core/items/ItemObj.h"

namespace NuroGame {

// The one way a reward reaches the player, for the modes' windows and runs as for the live features: the
// player's hero grants the list with its fly-in (Creature::GetDropList); with no hero on the field (no room
// built yet, a window opened before the home city is in) the item module grants it without the display.
struct HeroGrant {
    static void Grant(const ItemObjList &list, CostReason reason);
};

} // namespace NuroGame
