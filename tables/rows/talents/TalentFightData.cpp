/*
 * Names the columns of a talent level's effects, keyed by ID.
 */
#include "tables/rows/talents/TalentFightData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TalentFightData, ID, ModifyExcelIDArray, AttribArray, DescFormat, ValueArray)

} // namespace NuroGame
