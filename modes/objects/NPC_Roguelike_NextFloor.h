#pragma once
#include "modes/objects/NPC_Roguelike_Gate.h"

namespace NuroGame {

// The stairs of a boss room: locked until the room is passed, then the confirm window to the next floor.
class NPC_Roguelike_NextFloor : public NPC_Roguelike_Gate {
public:
    void UpdateState(bool islock);
};

} // namespace NuroGame
