#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One override of one table cell.
struct ModifyExcelData : TableRow<ModifyExcelData, int> {
    int ID = 0;
    std::string Data;
    Xint Key;
    std::string Name;
    Xint ArrayIndex;
    std::string Value;
};

} // namespace NuroGame
