/*
 * Lists the key dropGroupID, one Xint and one array column for NURO_TABLE.
 */
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(DropGroupNormalData, dropGroupID, BanAdDropGroupID, NormalArray)

} // namespace NuroGame
