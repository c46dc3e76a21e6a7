#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A row is a pool of maps.
struct ZZZ_RandomMapID : TableRow<ZZZ_RandomMapID, int> {
    int randomMapID = 0;
    std::vector<Xint> mapIDArray;
};

} // namespace NuroGame
