#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One row per named colour.
struct ColorData : TableRow<ColorData, int> {
    int colorID = 0;
    std::string Name;
    std::string ColorSerialNumber;
    std::string ColorTextCode;
};

} // namespace NuroGame
