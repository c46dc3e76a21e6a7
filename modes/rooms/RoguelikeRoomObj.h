#pragma once
#include "tables/rows/roguelike/RoomType.h"

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <string>

namespace NuroGame {

// One room of a roguelike floor, as the floor's layout made it. The controller, the room behaviour and the
// minimap share the record, so a room marked passed is passed for all of them.
struct RoguelikeRoomObj {
    char roomindex = '0';
    RoomType roomtype = RoomType::None;
    // Door index 0..3 (doors 1..4) -> the neighbour's key; '0' for a wall.
    std::map<int, char> nextrooms;
    // "mapID", "passed", "opened".
    tsl::ordered_map<std::string, int> values;

    bool Has(const std::string &key) const { return values.find(key) != values.end(); }
    char Neighbour(int doorIndex) const {
        auto it = nextrooms.find(doorIndex);
        return it == nextrooms.end() ? '0' : it->second;
    }
};

using RoguelikeRoomPtr = std::shared_ptr<RoguelikeRoomObj>;
// The rooms of a floor by key, in layout order.
using RoguelikeRoomMap = tsl::ordered_map<char, RoguelikeRoomPtr>;

} // namespace NuroGame
