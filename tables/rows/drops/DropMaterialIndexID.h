#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The material behind a material index.
struct DropMaterialIndexID : TableRow<DropMaterialIndexID, int> {
    int MaterialIndex = 0;
    Xint MaterialID;
};

} // namespace NuroGame
