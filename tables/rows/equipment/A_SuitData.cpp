/*
 * Lists the key SuitID, the name and the five list columns for NURO_TABLE.
 */
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_SuitData, SuitID, Name, EquipIDArray, E2AttrArray, E3AttrArray, E4AttrArray, DescArray)

} // namespace NuroGame
