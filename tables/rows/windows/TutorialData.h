#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One row per page tutorial, shown by the tutorial window.
struct TutorialData : TableRow<TutorialData, int> {
    int TutorialID = 0;
    std::vector<std::string> Template;
};

} // namespace NuroGame
