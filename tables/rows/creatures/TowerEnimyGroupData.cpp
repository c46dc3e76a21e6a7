/*
 * Declares the day group's key and creature list for the reader.
 */
#include "tables/rows/creatures/TowerEnimyGroupData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TowerEnimyGroupData, Index, RandomCreatureGroupIDArray)

} // namespace NuroGame
