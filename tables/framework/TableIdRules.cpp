/*
 * Turns day numbers and special creature ids into plain ids through table lookups. A day number
 * becomes an index into the rotation, that index picks from a day row, and the id it gives may in
 * turn name a random pool. Both creature lookups return ids outside their range unchanged, and 0
 * when the row is missing.
 */
#include "tables/framework/TableIdRules.h"

#include "core/tools/FrameTools.h"
#include "host/log/Log.h"
#include "tables/rows/creatures/TowerEnimyGroupData.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/stages/TowerDayData.h"


namespace NuroGame {

std::function<int()> TableIdRules::DaysSource;

int TableIdRules::DayIndex() { return DayIndex(DaysSource ? DaysSource() : 0); }

int TableIdRules::DayIndex(int days) {
    int count = TowerDayData::GetNum();
    if (count <= 0) {
        host::Log::Error("TowerDayData 没有数据, 塔的日序号按 0 计");
        return 0;
    }
    // A day number is never negative in play, but keep the index inside the rotation if one ever is.
    int index = days % count;
    // The remainder in C++ keeps the sign of the dividend: with 7 rows, day -1 gives -1, and
    // adding 7 makes it 6.
    return index < 0 ? index + count : index;
}

int TableIdRules::TestCreatureIDDay(int creatureId, int dayIndex) {
    // These ids also pass the pool test of 10001 and more, so the day step has to come first.
    if (creatureId < 30000 || creatureId > 59999) return creatureId;
    auto row = TowerEnimyGroupData::GetData(creatureId);
    if (!row) return 0;
    const auto& group = row->RandomCreatureGroupIDArray;
    if (dayIndex < 0 || dayIndex >= static_cast<int>(group.size())) {
        host::Log::Error("TowerEnimyGroupData " + std::to_string(creatureId) + " 没有第 " + std::to_string(dayIndex) +
                         " 天的怪物");
        return 0;
    }
    return group[dayIndex].Value();
}

int TableIdRules::TestCreatureIDRandom(int creatureId) {
    if (creatureId < 10001) return creatureId;
    auto row = ZZZ_RandomCreatureID::GetData(creatureId);
    if (!row) return 0;
    const auto& pool = row->creatureIDArray;
    if (pool.empty()) {
        host::Log::Error("ZZZ_RandomCreatureID " + std::to_string(creatureId) + " 没有候选");
        return 0;
    }
    // Counts the candidates before the first value of 0 or less: {501, 502, 0, 503} gives 2, so
    // 503 is not counted.
    int n = 0;
    while (n < static_cast<int>(pool.size()) && pool[n].Value() > 0) ++n;
    // With no candidate the draw from 0 to 0 gives index 0: the first element as it stands.
    int index = FrameTools::GetRandomInt(0, n);
    if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
    return pool[index].Value();
}

} // namespace NuroGame
