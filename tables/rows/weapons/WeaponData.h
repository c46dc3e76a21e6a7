/*
 * Holds a complete weapon per row, keyed by ID: its style and level, its skills by ID, its
 * fighting figures and the names of its art.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A predefined weapon.
struct WeaponData : TableRow<WeaponData, int> {
    int ID = 0;
    std::string Description;
    Xint Seed;
    Xint Style;
    Xint Level;
    Xint Attrib;
    Xint ShortSkillID;
    Xint LongSkillID;
    Xbool Special;
    // Fixed whole numbers, where WeaponStyleLevelData holds a minimum and a maximum.
    Xint Atk;
    Xint HP;
    Xint ShortRangeMax;
    Xint LongRangeMax;
    Xint AimRangeMax;
    std::string Name;
    std::string ArmatureFile;
    std::string ArmatureName;
    std::string Picture;
    std::string Icon;
    std::string SmallIcon;
};

} // namespace NuroGame
