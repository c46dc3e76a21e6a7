#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One row per interval refill.
struct A_TimeOnlineData : TableRow<A_TimeOnlineData, int> {
    int key = 0;
    Xint Interval;
};

} // namespace NuroGame
