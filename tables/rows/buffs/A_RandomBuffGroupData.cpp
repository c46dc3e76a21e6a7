/*
 * Declares the buff group's key and id list for the reader.
 */
#include "tables/rows/buffs/A_RandomBuffGroupData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_RandomBuffGroupData, RandomBuffGroupID, BuffIDArray)

} // namespace NuroGame
