#pragma once
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A connector line of the talent window.
struct TalentLineData : TableRow<TalentLineData, int> {
    int ID = 0;
    std::vector<Xint> ItemIndexArray;
};

} // namespace NuroGame
