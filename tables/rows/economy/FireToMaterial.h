#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The material returned when an extra fire is split off a weapon.
struct FireToMaterial : TableRow<FireToMaterial, int> {
    int FireID = 0;
    Xint MaterialID;
};

} // namespace NuroGame
