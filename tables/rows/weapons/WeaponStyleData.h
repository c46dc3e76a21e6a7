#pragma once
#include <string>
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A weapon class.
struct WeaponStyleData : TableRow<WeaponStyleData, std::string> {
    std::string StyleName;
    std::vector<Xint> ShortSkillIs;
    std::vector<Xint> LongSkills;
    Xint Main;
};

} // namespace NuroGame
