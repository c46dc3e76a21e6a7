#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one map.
struct ZZZ_MapData : TableRow<ZZZ_MapData, int> {
    int mapID = 0;
    std::string Template;
};

} // namespace NuroGame
