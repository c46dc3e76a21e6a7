/*
 * Lists the int key and two array columns of A_EquipDropGroupData for NURO_TABLE.
 */
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_EquipDropGroupData, EquipDropGroupData, EquipArray, ProbobilityArray)

} // namespace NuroGame
