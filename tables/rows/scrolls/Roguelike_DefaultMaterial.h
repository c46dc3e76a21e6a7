#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The fallback of a material that a scroll unlocks.
struct Roguelike_DefaultMaterial : TableRow<Roguelike_DefaultMaterial, int> {
    int MaterialID = 0;
    Xint DefaultMaterialID;
};

} // namespace NuroGame
