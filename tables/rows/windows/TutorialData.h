#pragma once
#include <string>
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One row per page tutorial, shown by the tutorial window.
struct TutorialData : TableRow<TutorialData, int> {
    int TutorialID = 0;
    std::vector<std::string> Template;
};

} // namespace NuroGame
