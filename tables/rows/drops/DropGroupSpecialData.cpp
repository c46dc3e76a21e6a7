/*
 * Lists the fields of DropGroupSpecialData for NURO_TABLE; its key has the same name as that of
 * DropGroupNormalData.
 */
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(DropGroupSpecialData, dropGroupID, weaponDropID, EquipDropGroupID0, EquipNum0, EquipDropGroupID1, EquipNum1,
           MaterialDropID, ScrollDropID)

} // namespace NuroGame
