/*
 * Holds the value bounds, ranges and art of a weapon class at one level, under a text key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A weapon class at one level.
struct WeaponStyleLevelData : TableRow<WeaponStyleLevelData, std::string> {
    std::string StyleID;
    Xint AtkMin;
    Xint AtkMax;
    Xint HPMin;
    Xint HPMax;
    Xint RangeShort;
    Xint RangeLong;
    Xint RangeAim;
    std::string Name;
    std::string ArmatureFile;
    std::string ArmatureName;
    std::string Picture;
    std::string Icon;
    // An array, although WeaponData holds a single text under the same name.
    std::vector<std::string> SmallIcon;
};

} // namespace NuroGame
