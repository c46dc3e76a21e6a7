/*
 * Names the talent table's columns for NURO_TABLE, keyed by ID.
 */
#include "tables/rows/talents/TalentData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TalentData, ID, Name, HeroID, ConditionArray, Icon, DescArray)

} // namespace NuroGame
