/*
 * Pairs the key FireIndex with the single column FireID for NURO_TABLE.
 */
#include "tables/rows/drops/DropFireIndexID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(DropFireIndexID, FireIndex, FireID)

} // namespace NuroGame
