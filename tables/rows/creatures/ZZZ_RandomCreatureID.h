#pragma once
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A creature pool.
struct ZZZ_RandomCreatureID : TableRow<ZZZ_RandomCreatureID, int> {
    int randomCreatureID = 0;
    std::vector<Xint> creatureIDArray;
};

} // namespace NuroGame
