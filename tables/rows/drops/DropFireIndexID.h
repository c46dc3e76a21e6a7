#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// Key FireIndex (int).
struct DropFireIndexID : TableRow<DropFireIndexID, int> {
    int FireIndex = 0;
    Xint FireID;
};

} // namespace NuroGame
