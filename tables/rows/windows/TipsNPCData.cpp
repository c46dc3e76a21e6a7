/*
 * Names the talk text table's columns, keyed by TipsNPCID.
 */
#include "tables/rows/windows/TipsNPCData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TipsNPCData, TipsNPCID, Name, Talk)

} // namespace NuroGame
