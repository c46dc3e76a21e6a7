/*
 * Holds one numeric animation ID per row under an integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct ShowAnimationData : TableRow<ShowAnimationData, int> {
    int key = 0;
    Xint animID;
};

} // namespace NuroGame
