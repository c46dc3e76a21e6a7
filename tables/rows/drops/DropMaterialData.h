/*
 * Holds one int-keyed row with a Min and Max pair and a float list of variable length.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A material draw.
struct DropMaterialData : TableRow<DropMaterialData, int> {
    int Level = 0;
    Xint Min;
    Xint Max;
    std::vector<Xfloat> MaterialPArray;
};

} // namespace NuroGame
