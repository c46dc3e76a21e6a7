/*
 * Holds one price as an integer list of variable length under an int key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A price.
struct A_CostData : TableRow<A_CostData, int> {
    int CostID = 0;
    std::vector<Xint> CostArray;
};

} // namespace NuroGame
