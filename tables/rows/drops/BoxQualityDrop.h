#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The weapons in a weapon box of one quality.
struct BoxQualityDrop : TableRow<BoxQualityDrop, int> {
    int Quality = 0;
    Xint LOW;
    Xint MIDDLE;
    Xint HIGH;
};

} // namespace NuroGame
