#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per subtitle line of the second video, "Videos/video2", which the stage mode plays when stage 1 is
// completed for the first time.
struct Subtitle2Data : TableRow<Subtitle2Data, float> {
    float timestart = 0;
    std::string subtitle;
};

} // namespace NuroGame
