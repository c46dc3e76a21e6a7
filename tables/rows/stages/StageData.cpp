/*
 * Names the stage table's columns for NURO_TABLE, key stageID first; each name has to match a
 * struct member exactly, odd spellings included.
 */
#include "tables/rows/stages/StageData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(StageData, stageID, Theme, maps_no, Name, LoadingCreatureID, RoomIDArray, BossName, BossCreatureID,
           BossShowBG, BossShowText, SelectCreatureID, NormalDropp, BossDropNum, BoxNump, GetGoldFirstExtra, GetGold,
           GetGoldExtra, SpendGold, SpendGoldExtra, GetExp, GetExpFirst, ShowDropMaterials, ShowDropWeaponLevel)

} // namespace NuroGame
