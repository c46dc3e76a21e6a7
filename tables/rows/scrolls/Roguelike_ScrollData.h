/*
 * Holds one scroll per row, keyed by ScrollID.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A scroll.
struct Roguelike_ScrollData : TableRow<Roguelike_ScrollData, int> {
    // A plain int, unlike the other numbers, because it matches the key type given to TableRow.
    int ScrollID = 0;
    std::string Name;
    std::string icon;
    Xint Quality;
    std::string info;
    std::string DropRangeInfo;
    Xint UnlockMaterialID;
    Xint StartShow;
    Xint FullEnergy;
    Xfloat Push;
    Xint EnergyMaterialID;
};

} // namespace NuroGame
