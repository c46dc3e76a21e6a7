/*
 * Lists the key typeID and the five other columns of ZZZ_Items for NURO_TABLE.
 */
#include "tables/rows/economy/ZZZ_Items.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_Items, typeID, Name, Info, IconArray, TextColor, TextIcon)

} // namespace NuroGame
