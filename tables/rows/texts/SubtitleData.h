#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per subtitle line of the intro video that the title scene plays on the very first start.
struct SubtitleData : TableRow<SubtitleData, float> {
    float timestart = 0;
    std::string subtitle;
};

} // namespace NuroGame
