#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A creature pool.
struct ZZZ_RandomCreatureID : TableRow<ZZZ_RandomCreatureID, int> {
    int randomCreatureID = 0;
    std::vector<Xint> creatureIDArray;
};

} // namespace NuroGame
