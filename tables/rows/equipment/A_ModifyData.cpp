/*
 * Lists the key ModifyID and two integer list columns for NURO_TABLE.
 */
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_ModifyData, ModifyID, IndexArray, AttributeIDArray)

} // namespace NuroGame
