#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The numbering of heroes used by rewards.
struct HeroIndexCreatureID : TableRow<HeroIndexCreatureID, int> {
    int HeroIndex = 0;
    Xint CreatureID;
};

} // namespace NuroGame
