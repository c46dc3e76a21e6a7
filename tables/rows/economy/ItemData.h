#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// How an item type is shown.
struct ItemData : TableRow<ItemData, int> {
    int typeID = 0;
    std::string Name;
    std::string Info;
    std::vector<std::string> IconArray;
    Xint TextStyle;
    Xint TextColor;
    std::string TextIcon;
};

} // namespace NuroGame
