#pragma once
#include "core/cost/CostReason.h"
#include "gear/items/ItemObj.h"

namespace NuroGame {

// Map choice shared by the hubs, the tower and the roguelike rooms; the rewards of the modes' windows.
class ModeTools {
public:
    // The player's hero grants the list with its fly-in (Creature::GetDropList); before any hero is in play
    // (no room built yet) the item module grants it without the display.
    static void GrantToHero(const ItemObjList &list, CostReason reason);

    static constexpr int RandomMapIDStart = 10001;
    // Ids below 10001 stay; 10001 and above name a ZZZ_RandomMapID row whose leading positive map ids are the
    // pool (the scan stops at the first id of 0 or less), one drawn uniformly. A missing row or an empty pool
    // is logged and answers the id unchanged.
    static int TestMapIDRandom(int mapID);
};

} // namespace NuroGame
