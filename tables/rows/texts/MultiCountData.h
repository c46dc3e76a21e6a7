/*
 * Holds the drop and enemy figures for a count, which is itself the key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

struct MultiCountData : TableRow<MultiCountData, int> {
    int Count = 0;
    Xfloat DropCount;
    std::vector<Xfloat> EnimyKArray;
};

} // namespace NuroGame
