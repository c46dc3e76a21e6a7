/*
 * Holds one finger guide per row, keyed by LogicID, with conditions and activations each split
 * into a name array and a value array.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One row per finger guide.
struct GuideData : TableRow<GuideData, int> {
    int LogicID = 0;
    std::vector<std::string> ConditionNameArray;
    std::vector<Xint> ConditionValueArray;
    std::vector<std::string> ActiveNameArray;
    std::vector<Xint> ActiceValueArray;
    std::string Template;
    std::string note;
};

} // namespace NuroGame
