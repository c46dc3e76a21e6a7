#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A weapon quality.
struct WeaponQuality : TableRow<WeaponQuality, int> {
    int ID = 0;
    std::string Desc;
    Xfloat AtkRangeMin;
    Xfloat AtkRangeMax;
};

} // namespace NuroGame
