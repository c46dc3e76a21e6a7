/*
 * Names the columns of the tower's day table, keyed by Index.
 */
#include "tables/rows/stages/TowerDayData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TowerDayData, Index, ThemeID, EnimyClothesGroup)

} // namespace NuroGame
