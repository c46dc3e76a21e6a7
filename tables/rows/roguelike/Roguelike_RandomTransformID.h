#pragma once
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is a pool of transitions.
struct Roguelike_RandomTransformID : TableRow<Roguelike_RandomTransformID, int> {
    int randomMapID = 0;
    std::vector<Xint> transformIDArray;
};

} // namespace NuroGame
