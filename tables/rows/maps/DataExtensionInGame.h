#pragma once
#include "tables/rows/creatures/EnimyStruct.h"

#include <utility>
#include <vector>

namespace NuroGame {

// Readings of the room tables that go beyond a row lookup.
class DataExtensionInGame {
public:
    using Wave = std::vector<std::pair<CreatureStruct, int>>;

    // The waves of a RoomData row, each its slots in order with their counts. A slot with a count below 1 ends
    // its wave, and a wave whose first slot is empty ends the list; an unknown room has no waves.
    static std::vector<Wave> GetRoomCreatures(int roomID);
};

} // namespace NuroGame
