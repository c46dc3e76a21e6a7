/*
 * Holds one equipment piece under an int key, with separate maximum, edit list and cost list for
 * levels and for stars.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One piece of persistent equipment.
struct A_EquipData : TableRow<A_EquipData, int> {
    int EquipID = 0;
    std::string Name;
    Xint Quality;
    std::string Icon;
    Xint Localation;
    std::vector<Xint> AttrArray;
    Xint MaxLevel;
    // The entries are ModifyID keys of A_ModifyData rows, as are those of UpStarArray.
    std::vector<Xint> UpLvArray;
    Xint MaxStar;
    std::vector<Xint> UpStarArray;
    std::vector<Xint> UpLvCostArray;
    std::vector<Xint> UpStarCostArray;
    std::string Desc;
    Xint RepeatDropGroupID;
    Xint FightShopCostID;
};

} // namespace NuroGame
