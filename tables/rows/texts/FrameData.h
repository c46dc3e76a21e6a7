/*
 * Holds one frame name per row under an integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

struct FrameData : TableRow<FrameData, int> {
    int key = 0;
    std::string frame_name;
};

} // namespace NuroGame
