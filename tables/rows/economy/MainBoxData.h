#pragma once
#include <string>
#include "tables/framework/TableRow.h"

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
