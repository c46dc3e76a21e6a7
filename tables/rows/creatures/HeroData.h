#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A hero the player can own.
struct HeroData : TableRow<HeroData, int> {
    int CreatureID = 0;
    Xint PhysiqueIndex;
    Xint CostType;
    Xint Value;
    Xint BanAdValue;
};

} // namespace NuroGame
