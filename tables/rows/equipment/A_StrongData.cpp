/*
 * Lists the key StrongID and two text columns for NURO_TABLE.
 */
#include "tables/rows/equipment/A_StrongData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_StrongData, StrongID, Icon, Desc)

} // namespace NuroGame
