#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// The fixed part of a drop group.
struct DropGroupNormalData : TableRow<DropGroupNormalData, int> {
    int dropGroupID = 0;
    Xint BanAdDropGroupID;
    std::vector<Xint> NormalArray;
};

} // namespace NuroGame
