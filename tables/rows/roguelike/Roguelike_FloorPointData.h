#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one point of the world map, the place where a floor of a task lies.
struct Roguelike_FloorPointData : TableRow<Roguelike_FloorPointData, int> {
    int FloorPointID = 0;
    std::string NameKey;
    Xint ThemeID;
    Xint TitleID;
};

} // namespace NuroGame
