/*
 * Names the finger guide table's columns, with each name array before its value array.
 */
#include "tables/rows/windows/GuideData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(GuideData, LogicID, ConditionNameArray, ConditionValueArray, ActiveNameArray, ActiceValueArray, Template,
           note)

} // namespace NuroGame
