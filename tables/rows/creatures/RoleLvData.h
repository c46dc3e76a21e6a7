#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One hero talent level.
struct RoleLvData : TableRow<RoleLvData, int> {
    int ID = 0;
    Xint Exp;
    Xint CostID;
};

} // namespace NuroGame
