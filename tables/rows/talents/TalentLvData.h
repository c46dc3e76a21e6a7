#pragma once
#include <string>
#include <vector>
#include "tables/framework/TableRow.h"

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
