#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A set of buffs of which one is drawn.
struct A_RandomBuffGroupData : TableRow<A_RandomBuffGroupData, int> {
    int RandomBuffGroupID = 0;
    std::vector<Xint> BuffIDArray;
};

} // namespace NuroGame
