#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is one visual theme.
struct ZZZ_ThemeData : TableRow<ZZZ_ThemeData, int> {
    int ThemeID = 0;
    std::string Fold;
    std::string SelectLevelBG;
    std::string ResultBG;
};

} // namespace NuroGame
