#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A row is one floor of every task with a given floor count.
struct Roguelike_TaskFloorData : TableRow<Roguelike_TaskFloorData, int> {
    int TaskFloorID = 0;
    Xint FloorNum;
    Xint FloorIndex;
    Xint RandomRoomGroupID;
    Xint EnimyLv;
    Xint WeaponLvRandomGroupID;
    Xint BoxDrop;
    Xint BossDrop;
    Xint EnimyDrop;
    Xint RewardDrop;
    std::vector<Xint> FightShopEquipArray;
};

} // namespace NuroGame
