#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// What a talent does at one level.
struct TalentFightData : TableRow<TalentFightData, int> {
    int ID = 0;
    std::vector<Xint> ModifyExcelIDArray;
    std::vector<Xint> AttribArray;
    std::string DescFormat;
    std::vector<std::string> ValueArray;
};

} // namespace NuroGame
