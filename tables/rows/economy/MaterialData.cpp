/*
 * Lists the key MaterialID and the other columns of MaterialData for NURO_TABLE.
 */
#include "tables/rows/economy/MaterialData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(MaterialData, MaterialID, Name, icon, Quality, info, FireID, Num, Make)

} // namespace NuroGame
