#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// How enemies of one physique are strengthened at one difficulty star.
struct A_StarPhysicsData : TableRow<A_StarPhysicsData, int> {
    int StarPhysicsBuffGroupID = 0;
    Xint Star;
    Xint Physics;
    Xfloat NumScale;
    std::vector<Xint> RandomBuffGroupIDArray;
};

} // namespace NuroGame
