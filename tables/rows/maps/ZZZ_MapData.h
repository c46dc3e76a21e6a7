#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is one map.
struct ZZZ_MapData : TableRow<ZZZ_MapData, int> {
    int mapID = 0;
    std::string Template;
};

} // namespace NuroGame
