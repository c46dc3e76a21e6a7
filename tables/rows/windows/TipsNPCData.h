#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per talk text of a map character, shown by the talk window.
struct TipsNPCData : TableRow<TipsNPCData, int> {
    int TipsNPCID = 0;
    std::string Name;
    std::string Talk;
};

} // namespace NuroGame
