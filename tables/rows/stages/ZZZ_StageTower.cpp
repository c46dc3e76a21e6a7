/*
 * Names the tower floor table's columns for NURO_TABLE, from the key Index to the string array
 * BossBgArray.
 */
#include "tables/rows/stages/ZZZ_StageTower.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_StageTower, Index, StageName, Room, EnimyTag, EnimyLvAdd, BossTag, EnimyDropGroupID, DropGroupID,
           WeaponLevel, SelectCreatureID, Info, ItemIDArray, BossBgArray)

} // namespace NuroGame
