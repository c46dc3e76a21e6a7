#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One row per store page tab.
struct StorePageData : TableRow<StorePageData, int> {
    int pageIndex = 0;
    std::string Icon;
};

} // namespace NuroGame
