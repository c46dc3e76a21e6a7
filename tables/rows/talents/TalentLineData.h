#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A connector line of the talent window.
struct TalentLineData : TableRow<TalentLineData, int> {
    int ID = 0;
    std::vector<Xint> ItemIndexArray;
};

} // namespace NuroGame
