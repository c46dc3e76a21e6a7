#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A row shape like ItemData without the text style.
struct ZZZ_Items : TableRow<ZZZ_Items, int> {
    int typeID = 0;
    std::string Name;
    std::string Info;
    std::vector<std::string> IconArray;
    Xint TextColor;
    std::string TextIcon;
};

} // namespace NuroGame
