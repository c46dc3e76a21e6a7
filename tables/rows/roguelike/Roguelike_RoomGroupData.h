#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one floor layout.
struct Roguelike_RoomGroupData : TableRow<Roguelike_RoomGroupData, int> {
    int RoomGroupID = 0;
    std::string Content;
};

} // namespace NuroGame
