#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per named colour.
struct ColorData : TableRow<ColorData, int> {
    int colorID = 0;
    std::string Name;
    std::string ColorSerialNumber;
    std::string ColorTextCode;
};

} // namespace NuroGame
