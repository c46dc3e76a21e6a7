#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A row is a pool of transitions.
struct Roguelike_RandomTransformID : TableRow<Roguelike_RandomTransformID, int> {
    int randomMapID = 0;
    std::vector<Xint> transformIDArray;
};

} // namespace NuroGame
