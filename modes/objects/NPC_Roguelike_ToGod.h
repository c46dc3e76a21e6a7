#pragma once
#include "modes/objects/NPC_Roguelike_Gate.h"

namespace NuroGame {

// The passage of a super boss room to the floor's god room: locked until the room is passed.
class NPC_Roguelike_ToGod : public NPC_Roguelike_Gate {
public:
    void UpdateState(bool islock);
};

} // namespace NuroGame
