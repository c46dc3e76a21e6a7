#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row gives the home-city map template for one level of difficulty progress.
struct MainCityTemplatesData : TableRow<MainCityTemplatesData, int> {
    int LevelStarMax = 0;
    std::string Templates;
};

} // namespace NuroGame
