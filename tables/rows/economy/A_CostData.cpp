/*
 * Pairs the key CostID with the integer list CostArray for NURO_TABLE.
 */
#include "tables/rows/economy/A_CostData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_CostData, CostID, CostArray)

} // namespace NuroGame
