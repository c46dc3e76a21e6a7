/*
 * Declares the random pool's key and candidate list for the reader.
 */
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_RandomCreatureID, randomCreatureID, creatureIDArray)

} // namespace NuroGame
