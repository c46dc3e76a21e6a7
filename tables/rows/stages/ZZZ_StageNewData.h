#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A row is one stage of the level ladder, the numbered stages of the level mode.
struct ZZZ_StageNewData : TableRow<ZZZ_StageNewData, int> {
    int stageID = 0;
    std::string StageName;
    Xint ThemeID;
    std::vector<Xint> RoomIDArray;
    Xint DropWeaponLevel;
    Xint BossCreatureID;
    std::string SelectLevelText;
    std::string SelectBg;
    Xint DropGroupID;
    Xint FirstDropGroupID;
    std::vector<Xint> ShowDropMaterials;
    std::vector<Xint> ShowDropWeaponLevel;
    Xint SpendGold;
    Xint SpendGoldExtra;
};

} // namespace NuroGame
