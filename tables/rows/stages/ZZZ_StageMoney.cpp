/*
 * Names the gold stage table's columns for NURO_TABLE, from the key Index to HurtToMoney.
 */
#include "tables/rows/stages/ZZZ_StageMoney.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_StageMoney, Index, StageName, RoomID, DropGroupID, OpenLevel, TimeCount, SelectBg, SelectCreatureID,
           Info, ItemIDArray, HurtToMoney)

} // namespace NuroGame
