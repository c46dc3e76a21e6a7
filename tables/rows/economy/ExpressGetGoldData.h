#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The gold a courier delivery pays.
struct ExpressGetGoldData : TableRow<ExpressGetGoldData, int> {
    int Lv = 0;
    Xint Gold;
};

} // namespace NuroGame
