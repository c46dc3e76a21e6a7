/*
 * Pairs the key MaterialIndex with the single column MaterialID for NURO_TABLE.
 */
#include "tables/rows/drops/DropMaterialIndexID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(DropMaterialIndexID, MaterialIndex, MaterialID)

} // namespace NuroGame
