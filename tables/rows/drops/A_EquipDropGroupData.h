#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A weighted pool of equipment.
struct A_EquipDropGroupData : TableRow<A_EquipDropGroupData, int> {
    int EquipDropGroupData = 0;
    std::vector<Xint> EquipArray;
    std::vector<Xfloat> ProbobilityArray;
};

} // namespace NuroGame
