#pragma once
#include "combat/hud/FightTips.h"

namespace NuroGame {

// The fight tips outside the window protocol: it starts itself and keeps every pickup, experience too.
class UITips : public FightTips {
public:
    void Start() override { ResetAndStart(); }

protected:
    bool KeepsEveryPickup() const override { return true; }
};

} // namespace NuroGame
