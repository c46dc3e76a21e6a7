#pragma once
#include "modes/objects/NPC_Roguelike_Gate.h"

namespace NuroGame {

// The store keeper of a roguelike room: shown only while the run has a fight shop.
class NPC_Roguelike_Store : public NPC_Roguelike_Gate {
public:
    void UpdateState(bool islock);
};

} // namespace NuroGame
