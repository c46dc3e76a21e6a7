#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// The enemy groups that a roguelike room of one kind may get under one theme.
struct Roguelike_RandomEnimyData : TableRow<Roguelike_RandomEnimyData, int> {
    int randomMapID = 0;
    std::vector<Xint> mapIDArray;
};

} // namespace NuroGame
