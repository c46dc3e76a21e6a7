/*
 * Resolves a map id that may stand for a random choice, handing back the given id whenever no
 * choice can be made.
 */
#include "modes/logic/ModeTools.h"

#include "base/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "tables/rows/maps/ZZZ_RandomMapID.h"

#include <vector>

namespace NuroGame {

int ModeTools::TestMapIDRandom(int mapID) {
    if (mapID < RandomMapIDStart)
        return mapID;
    auto row = ZZZ_RandomMapID::GetData(mapID);
    if (!row)
        return mapID;
    std::vector<int> pool;
    for (const auto &id : row->mapIDArray) {
        // A row of 12, 15, 0, 18 gives a pool of 12 and 15; the 18 is not reached.
        if (static_cast<int>(id) <= 0)
            break;
        pool.push_back(id);
    }
    if (pool.empty()) {
        DebugTool::LogError("ZZZ_RandomMapID 没有可选地图:" + std::to_string(mapID));
        return mapID;
    }
    return pool[FrameTools::GetRandomInt(0, static_cast<int>(pool.size()))];
}

} // namespace NuroGame
