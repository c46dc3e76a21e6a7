#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per level of the home city's main chest.
struct MainBoxData : TableRow<MainBoxData, int> {
    int Level = 0;
    Xint Cost;
    std::string ArmatureFile;
    std::string Armatrue;
    Xint Quality;
    Xint NextTime;
    Xint DropGroupID;
    Xint WeaponLv;
};

} // namespace NuroGame
