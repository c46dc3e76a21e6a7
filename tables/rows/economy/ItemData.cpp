/*
 * Lists the fields of ItemData for NURO_TABLE, TextStyle included, which ZZZ_Items lacks.
 */
#include "tables/rows/economy/ItemData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ItemData, typeID, Name, Info, IconArray, TextStyle, TextColor, TextIcon)

} // namespace NuroGame
