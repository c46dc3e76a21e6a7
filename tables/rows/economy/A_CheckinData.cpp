/*
 * Lists the key CheckinID, four text columns and DropID for NURO_TABLE.
 */
#include "tables/rows/economy/A_CheckinData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_CheckinData, CheckinID, Title, Desc, Info, Icon, DropID)

} // namespace NuroGame
