/*
 * Declares the hero index and creature id for the reader.
 */
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(HeroIndexCreatureID, HeroIndex, CreatureID)

} // namespace NuroGame
