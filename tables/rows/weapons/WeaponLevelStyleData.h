#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// The name and description of a weapon level, for the stage-select window of game modes.
struct WeaponLevelStyleData : TableRow<WeaponLevelStyleData, int> {
    int level = 0;
    std::string Name;
    std::string Info;
};

} // namespace NuroGame
