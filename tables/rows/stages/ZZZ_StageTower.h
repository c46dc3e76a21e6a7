#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A row is one floor of the tower.
struct ZZZ_StageTower : TableRow<ZZZ_StageTower, int> {
    int Index = 0;
    std::string StageName;
    Xint Room;
    Xint EnimyTag;
    Xint EnimyLvAdd;
    Xint BossTag;
    Xint EnimyDropGroupID;
    Xint DropGroupID;
    Xint WeaponLevel;
    Xint SelectCreatureID;
    std::string Info;
    std::vector<Xint> ItemIDArray;
    std::vector<std::string> BossBgArray;
};

} // namespace NuroGame
