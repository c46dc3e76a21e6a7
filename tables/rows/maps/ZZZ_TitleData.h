#pragma once
#include <string>
#include "tables/framework/TableRow.h"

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
