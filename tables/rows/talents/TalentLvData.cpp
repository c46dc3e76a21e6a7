/*
 * Names the logic-group step's columns for NURO_TABLE, with each name array directly before its
 * value array.
 */
#include "tables/rows/talents/TalentLvData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TalentLvData, ID, NeedLogicGroupNameArray, NeedLogicGroupValueArray, ChangeLogicGroupNameArray,
           ChangeLogicGroupValueArray, ConditionFormat, ValueArray)

} // namespace NuroGame
