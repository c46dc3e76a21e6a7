#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct FrameData : TableRow<FrameData, int> {
    int key = 0;
    std::string frame_name;
};

} // namespace NuroGame
