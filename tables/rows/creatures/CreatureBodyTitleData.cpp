/*
 * Declares the title plate fields, keyed by creature kind, and instantiates their reader.
 */
#include "tables/rows/creatures/CreatureBodyTitleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(CreatureBodyTitleData, creatureType, Name, ShowName, ShowLevel, TitleColorIndex, TitleOutlineColorIndex)

} // namespace NuroGame
