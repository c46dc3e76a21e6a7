#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A creature that changes with the day.
struct TowerEnimyGroupData : TableRow<TowerEnimyGroupData, int> {
    int Index = 0;
    std::vector<Xint> RandomCreatureGroupIDArray;
};

} // namespace NuroGame
