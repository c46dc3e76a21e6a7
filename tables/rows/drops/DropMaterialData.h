#pragma once
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A material draw.
struct DropMaterialData : TableRow<DropMaterialData, int> {
    int Level = 0;
    Xint Min;
    Xint Max;
    std::vector<Xfloat> MaterialPArray;
};

} // namespace NuroGame
