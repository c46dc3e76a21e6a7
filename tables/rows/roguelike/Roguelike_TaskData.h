#pragma once
#include <string>
#include <vector>
#include "tables/framework/TableRow.h"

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
