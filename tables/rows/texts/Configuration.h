/*
 * Keeps the global settings as an ordinary table row, so they are keyed by ConfigureID like the
 * rows of other tables.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// Global settings.
struct Configuration : TableRow<Configuration, int> {
    int ConfigureID = 0;
    std::string Name;
    Xint FirstHero;
    Xbool DoorOpen;
    Xbool AnalysisOpen;
    Xint BagWarning;
    Xfloat BagWarningk;
    Xint BagHeavy;
    Xfloat BagHeavyk;
    Xint MaxpassedLevel;
};

} // namespace NuroGame
