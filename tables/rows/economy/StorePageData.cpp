/*
 * Pairs the key pageIndex with the text column Icon for NURO_TABLE.
 */
#include "tables/rows/economy/StorePageData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(StorePageData, pageIndex, Icon)

} // namespace NuroGame
