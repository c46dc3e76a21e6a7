/*
 * Pairs the key randomMapID with the integer list transformIDArray for NURO_TABLE.
 */
#include "tables/rows/roguelike/Roguelike_RandomTransformID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_RandomTransformID, randomMapID, transformIDArray)

} // namespace NuroGame
