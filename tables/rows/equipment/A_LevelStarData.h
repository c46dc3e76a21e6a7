#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// One difficulty star of roguelike runs.
struct A_LevelStarData : TableRow<A_LevelStarData, int> {
    int StarIndex = 0;
    std::vector<Xint> StrongID;
    Xfloat DropBoxValueScale;
    Xint PassDropID;
    Xint DiceNum;
};

} // namespace NuroGame
