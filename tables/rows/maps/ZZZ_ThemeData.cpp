/*
 * Lists the key ThemeID and three text columns for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_ThemeData, ThemeID, Fold, SelectLevelBG, ResultBG)

} // namespace NuroGame
