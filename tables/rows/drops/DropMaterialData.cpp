/*
 * Lists the key Level, the Min and Max pair and the array column for NURO_TABLE.
 */
#include "tables/rows/drops/DropMaterialData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(DropMaterialData, Level, Min, Max, MaterialPArray)

} // namespace NuroGame
