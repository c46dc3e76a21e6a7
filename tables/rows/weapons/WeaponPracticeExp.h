#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// Nothing in the system reads this table.
struct WeaponPracticeExp : TableRow<WeaponPracticeExp, int> {
    int weaponLv = 0;
    std::vector<Xint> Quality;
};

} // namespace NuroGame
