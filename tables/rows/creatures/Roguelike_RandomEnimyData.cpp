/*
 * Declares the random map key and id list for the reader.
 */
#include "tables/rows/creatures/Roguelike_RandomEnimyData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_RandomEnimyData, randomMapID, mapIDArray)

} // namespace NuroGame
