#pragma once

namespace NuroGame {

// Map choice shared by the hubs, the tower and the roguelike rooms.
class ModeTools {
public:
    static constexpr int RandomMapIDStart = 10001;
    // Ids below 10001 stay; 10001 and above name a ZZZ_RandomMapID row whose leading positive map ids are the
    // pool (the scan stops at the first id of 0 or less), one drawn uniformly. A missing row or an empty pool
    // is logged and answers the id unchanged.
    static int TestMapIDRandom(int mapID);
};

} // namespace NuroGame
