#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The price of the next gold courier.
struct ExpressData : TableRow<ExpressData, int> {
    int index = 0;
    Xint cost;
};

} // namespace NuroGame
