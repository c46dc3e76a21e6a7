/*
 * Pairs the int key index with the single column cost for NURO_TABLE.
 */
#include "tables/rows/economy/ExpressData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ExpressData, index, cost)

} // namespace NuroGame
