/*
 * Holds one weapon class per row, keyed by its text name, with its skills in two arrays.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A weapon class.
struct WeaponStyleData : TableRow<WeaponStyleData, std::string> {
    std::string StyleName;
    std::vector<Xint> ShortSkillIs;
    std::vector<Xint> LongSkills;
    Xint Main;
};

} // namespace NuroGame
