/*
 * Pairs the key randomMapID with the integer list mapIDArray for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_RandomMapID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_RandomMapID, randomMapID, mapIDArray)

} // namespace NuroGame
