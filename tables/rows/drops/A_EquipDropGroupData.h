#pragma once
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A weighted pool of equipment.
struct A_EquipDropGroupData : TableRow<A_EquipDropGroupData, int> {
    int EquipDropGroupData = 0;
    std::vector<Xint> EquipArray;
    std::vector<Xfloat> ProbobilityArray;
};

} // namespace NuroGame
