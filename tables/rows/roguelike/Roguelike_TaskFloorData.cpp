/*
 * Names the columns of the roguelike floor table for NURO_TABLE, led by the key TaskFloorID and
 * ending with an array.
 */
#include "tables/rows/roguelike/Roguelike_TaskFloorData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_TaskFloorData, TaskFloorID, FloorNum, FloorIndex, RandomRoomGroupID, EnimyLv,
           WeaponLvRandomGroupID, BoxDrop, BossDrop, EnimyDrop, RewardDrop, FightShopEquipArray)

} // namespace NuroGame
