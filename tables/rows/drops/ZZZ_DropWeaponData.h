/*
 * Holds one int-keyed row with the same column types as DropMaterialData, under its own key and
 * array names.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A weapon draw.
struct ZZZ_DropWeaponData : TableRow<ZZZ_DropWeaponData, int> {
    int dropWeaponID = 0;
    Xint Min;
    Xint Max;
    std::vector<Xfloat> QualityArray;
};

} // namespace NuroGame
