#pragma once
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct MultiCountData : TableRow<MultiCountData, int> {
    int Count = 0;
    Xfloat DropCount;
    std::vector<Xfloat> EnimyKArray;
};

} // namespace NuroGame
