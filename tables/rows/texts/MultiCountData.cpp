/*
 * Names the columns of the table that is keyed by Count.
 */
#include "tables/rows/texts/MultiCountData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(MultiCountData, Count, DropCount, EnimyKArray)

} // namespace NuroGame
