/*
 * Pairs the key mapID with the text column Template for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_MapData, mapID, Template)

} // namespace NuroGame
