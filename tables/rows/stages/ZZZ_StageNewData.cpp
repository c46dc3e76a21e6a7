/*
 * Names the level ladder's columns for NURO_TABLE, keyed by stageID, with the arrays listed like
 * the single values.
 */
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_StageNewData, stageID, StageName, ThemeID, RoomIDArray, DropWeaponLevel, BossCreatureID, SelectLevelText,
           SelectBg, DropGroupID, FirstDropGroupID, ShowDropMaterials, ShowDropWeaponLevel, SpendGold, SpendGoldExtra)

} // namespace NuroGame
