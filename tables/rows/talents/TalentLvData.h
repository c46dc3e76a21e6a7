/*
 * Holds one logic-group step per row, keyed by ID, as parallel name and value arrays: one pair for
 * Need, one for Change.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A logic-group step.
struct TalentLvData : TableRow<TalentLvData, int> {
    int ID = 0;
    std::vector<std::string> NeedLogicGroupNameArray;
    std::vector<Xint> NeedLogicGroupValueArray;
    std::vector<std::string> ChangeLogicGroupNameArray;
    std::vector<Xint> ChangeLogicGroupValueArray;
    std::string ConditionFormat;
    std::vector<std::string> ValueArray;
};

} // namespace NuroGame
