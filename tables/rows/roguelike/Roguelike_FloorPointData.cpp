/*
 * Lists the key FloorPointID, NameKey and two Xint columns for NURO_TABLE.
 */
#include "tables/rows/roguelike/Roguelike_FloorPointData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_FloorPointData, FloorPointID, NameKey, ThemeID, TitleID)

} // namespace NuroGame
