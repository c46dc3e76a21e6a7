#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A bonus note shown for a difficulty star.
struct A_StrongData : TableRow<A_StrongData, int> {
    int StrongID = 0;
    std::string Icon;
    std::string Desc;
};

} // namespace NuroGame
