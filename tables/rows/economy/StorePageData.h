#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per store page tab.
struct StorePageData : TableRow<StorePageData, int> {
    int pageIndex = 0;
    std::string Icon;
};

} // namespace NuroGame
