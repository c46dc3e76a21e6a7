#pragma once
#include "modes/objects/NPC_New.h"

namespace NuroGame {

// The door of roguelike and tower rooms: it knows its side of the room (1 to 4), turns into a wall when the
// room has no neighbour there, and opens once the room is passed. Sides 1 and 3 run the other way, so their
// wall template and their box are turned.
class NPC_Roguelike_Door : public NPC_New {
public:
    // Wall templates kept beside the map templates.
    static constexpr const char *WallAcross = "Prefabs/maps/wall2"; // sides 1 and 3
    static constexpr const char *WallAlong = "Prefabs/maps/wall1";

    int Direction() const { return direction_; }

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void InitDoor(bool iswall, int themeID);
    void UpdateDoor(bool isopen);

    bool IsWall() const;

private:
    bool Across() const { return direction_ == 1 || direction_ == 3; }
    int direction_ = 0;
    bool wall_ = false;
};

} // namespace NuroGame
