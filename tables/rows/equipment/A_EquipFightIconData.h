#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The compact icon of an equipment reward, by slot and quality.
struct A_EquipFightIconData : TableRow<A_EquipFightIconData, int> {
    int EquipFightIconID = 0;
    std::string Image;
};

} // namespace NuroGame
