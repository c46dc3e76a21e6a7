/*
 * Pairs the int key Lv with the single column Gold for NURO_TABLE.
 */
#include "tables/rows/economy/ExpressGetGoldData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ExpressGetGoldData, Lv, Gold)

} // namespace NuroGame
