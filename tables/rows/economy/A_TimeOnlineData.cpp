/*
 * Pairs the int key with the single column Interval for NURO_TABLE.
 */
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_TimeOnlineData, key, Interval)

} // namespace NuroGame
