#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct AnimData : TableRow<AnimData, int> {
    int key = 0;
    std::string anim_name;
};

} // namespace NuroGame
