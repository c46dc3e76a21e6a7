#pragma once
#include "modes/objects/NPC_Roguelike_Gate.h"

namespace NuroGame {

// The keeper of the in-run fight shop: shown only while the run has a fight shop.
class NPC_Roguelike_FightShop : public NPC_Roguelike_Gate {
public:
    void UpdateState(bool islock);
};

} // namespace NuroGame
