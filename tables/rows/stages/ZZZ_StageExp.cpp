/*
 * Names the experience stage table's columns for NURO_TABLE, from the key Index to ExpCount.
 */
#include "tables/rows/stages/ZZZ_StageExp.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_StageExp, Index, StageName, RoomID, DropGroupID, OpenLevel, SelectBg, SelectCreatureID, Info,
           ItemIDArray, ExpCount)

} // namespace NuroGame
