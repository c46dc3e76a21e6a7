/*
 * Pairs the key LevelStarMax with the text column Templates for NURO_TABLE.
 */
#include "tables/rows/maps/MainCityTemplatesData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(MainCityTemplatesData, LevelStarMax, Templates)

} // namespace NuroGame
