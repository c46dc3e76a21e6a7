#pragma once
#include "combat/hits/FlyNumType.h"
#include "core/tools/ToolsEnums.h"

#include <cstdint>

namespace host {
class Component;
class Rigidbody2D;
} // namespace host

namespace NuroGame {

class CreatureSoftdata;

// What hit handling needs of the creature a bullet touched. The creature implements it; Softdata and
// ActiveSkillByID have BuffOwner's signatures and IsHeroType FireCreature's, so one override serves each.
class HitTarget {
public:
    virtual ~HitTarget() = default;

    virtual CreatureSoftdata &Softdata() = 0;
    virtual bool IsHeroType() const = 0;
    virtual Group HitGroup() = 0;
    // CreatureType BOSS (4) reports its HP to the boss bar.
    virtual bool IsBoss() = 0;
    virtual void ActiveSkillByID(int skillId) = 0;
    // The component the steering-resume routine runs on (the creature itself).
    virtual host::Component &HitComponent() = 0;
    // The body that knock-backs push; null without one.
    virtual host::Rigidbody2D *HitBody() { return nullptr; }
    // The steering component, null when the creature has none; a knock-back pauses it.
    virtual host::Component *Steering() { return nullptr; }
    // Whether a behaviour-tree instance is bound, and whether it is running (steering follows it).
    virtual bool HasBehaviourTree() { return false; }
    virtual bool BehaviourTreeActive() { return false; }
    // The head UI's floating number (when the creature has one) and ("hurt", 1) on level 2 of the body rank.
    virtual void ShowBlood(float /*amount*/, FlyNumType /*kind*/, bool /*fromLeft*/) {}
    virtual void PlayHurtAction() {}

    uint64_t resumePathRoutine = 0; // the running steering-resume routine, 0 when none
};

} // namespace NuroGame
