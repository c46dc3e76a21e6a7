#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// The compact icon of an equipment reward, by slot and quality.
struct A_EquipFightIconData : TableRow<A_EquipFightIconData, int> {
    int EquipFightIconID = 0;
    std::string Image;
};

} // namespace NuroGame
