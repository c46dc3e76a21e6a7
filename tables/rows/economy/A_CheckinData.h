#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per day of the check-in calendar.
struct A_CheckinData : TableRow<A_CheckinData, int> {
    int CheckinID = 0;
    std::string Title;
    std::string Desc;
    std::string Info;
    std::string Icon;
    Xint DropID;
};

} // namespace NuroGame
