#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// Key StageID (int).
struct StageDropFire : TableRow<StageDropFire, int> {
    int StageID = 0;
    std::vector<Xfloat> P;
};

} // namespace NuroGame
