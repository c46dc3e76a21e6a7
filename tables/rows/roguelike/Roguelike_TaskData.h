#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A row is one task.
struct Roguelike_TaskData : TableRow<Roguelike_TaskData, int> {
    int TaskID = 0;
    std::string Name;
    Xint RandomTransformGroupID;
    Xint FloorNum;
    std::vector<Xint> FloorPointArray;
};

} // namespace NuroGame
