#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one visual theme.
struct ZZZ_ThemeData : TableRow<ZZZ_ThemeData, int> {
    int ThemeID = 0;
    std::string Fold;
    std::string SelectLevelBG;
    std::string ResultBG;
};

} // namespace NuroGame
