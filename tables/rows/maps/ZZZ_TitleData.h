#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one title banner, shown when a room's map has loaded.
struct ZZZ_TitleData : TableRow<ZZZ_TitleData, int> {
    int Index = 0;
    Xint frameID;
    Xfloat during;
    std::string title;
    std::string subtitle;
};

} // namespace NuroGame
