#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// Nothing in the system reads this table.
struct PracticeWeaponStyleData : TableRow<PracticeWeaponStyleData, int> {
    int practiceLv = 0;
    std::vector<Xfloat> AtkPlus;
    std::vector<Xfloat> HpPlus;
};

} // namespace NuroGame
