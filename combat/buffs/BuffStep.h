#pragma once
#include "combat/buffs/Buff.h"
#include "combat/buffs/BuffOwner.h"

namespace NuroGame {

// The creature's buff work, run in its fixed step right after the death check and before the cooldowns:
// every instance counts down its interval and activates when it runs out (HP change, steering, skill);
// running buffs spend their activations and leave. The creature calls these from UpdateBuffs, ActiveBuff
// and its buff display callback.
class BuffStep {
public:
    // One step of both tables with the step length s; sets the store's AIPath for this step.
    static void UpdateBuffs(BuffOwner &owner, float s);
    static void ActiveBuff(BuffOwner &owner, const Buff &buff);
    // The display rank's callback: the tint and the state and hit animations of the shown buff.
    static void ShowBuff(BuffOwner &owner, int buffId);
};

} // namespace NuroGame
