#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// The weights of the weapon levels that a roguelike floor drops.
struct Roguelike_WeaponRandomGroup : TableRow<Roguelike_WeaponRandomGroup, int> {
    int WeaponRandomGroupID = 0;
    std::vector<Xfloat> WeaponDropArray;
};

} // namespace NuroGame
