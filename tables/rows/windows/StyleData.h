#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per text style, applied by the text-style component to the text on its object.
struct StyleData : TableRow<StyleData, int> {
    int styleID = 0;
    Xint FontSize;
    std::string FontName;
    Xint FontStyle;
    std::string Color;
    std::string OutlineColor;
    std::string SoftShadowColor;
    Xfloat SoftShadowSpread;
};

} // namespace NuroGame
