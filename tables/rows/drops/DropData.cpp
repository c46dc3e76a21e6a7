/*
 * Lists the fields of DropData for NURO_TABLE, led by its string key DropKey.
 */
#include "tables/rows/drops/DropData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(DropData, DropKey, Statge, p, Level, Color, Icep, Firep, Poisonp, Extra1, Extra2)

} // namespace NuroGame
