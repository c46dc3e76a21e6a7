#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One row per daily counter.
struct EverydayCountData : TableRow<EverydayCountData, int> {
    int index = 0;
    Xint MaxCount;
};

} // namespace NuroGame
