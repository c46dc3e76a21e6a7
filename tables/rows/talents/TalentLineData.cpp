/*
 * Names the two columns of the talent line table, keyed by ID.
 */
#include "tables/rows/talents/TalentLineData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TalentLineData, ID, ItemIndexArray)

} // namespace NuroGame
