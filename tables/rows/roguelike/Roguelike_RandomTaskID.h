#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A row is one task level.
struct Roguelike_RandomTaskID : TableRow<Roguelike_RandomTaskID, int> {
    int randomMapID = 0;
    Xint Success;
    Xint Fail;
    Xint Pass;
    std::vector<Xint> taskIDArray;
};

} // namespace NuroGame
