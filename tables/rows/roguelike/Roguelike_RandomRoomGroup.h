#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// A row is a pool of room layouts.
struct Roguelike_RandomRoomGroup : TableRow<Roguelike_RandomRoomGroup, int> {
    int RandomRoomGroupID = 0;
    std::vector<Xint> RoomGroupArray;
};

} // namespace NuroGame
