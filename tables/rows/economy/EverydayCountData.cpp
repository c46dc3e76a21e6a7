/*
 * Pairs the int key index with the single column MaxCount for NURO_TABLE.
 */
#include "tables/rows/economy/EverydayCountData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(EverydayCountData, index, MaxCount)

} // namespace NuroGame
