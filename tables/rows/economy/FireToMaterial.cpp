/*
 * Maps the key FireID to the single column MaterialID for NURO_TABLE.
 */
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(FireToMaterial, FireID, MaterialID)

} // namespace NuroGame
