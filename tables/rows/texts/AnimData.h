/*
 * Holds one animation name per row under an integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

struct AnimData : TableRow<AnimData, int> {
    int key = 0;
    std::string anim_name;
};

} // namespace NuroGame
