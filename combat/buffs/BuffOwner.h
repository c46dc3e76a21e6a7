#pragma once
#include "host/scene/Math.h"

#include <string>

namespace NuroGame {

class CreatureSoftdata;

// What the buff step and the buff look need of the creature that carries the buffs. The creature
// implements it; the step itself knows nothing of armatures or damage.
class BuffOwner {
public:
    virtual ~BuffOwner() = default;
    virtual CreatureSoftdata &Softdata() = 0;
    // Creature.ChangeHp: the spread on damage, the floating number of that kind, the hurt animation.
    virtual void ChangeHp(float change, int flyType) = 0;
    // Creature.ActiveSkillByID; a dead creature fires nothing.
    virtual void ActiveSkillByID(int skillId) = 0;
    // The body's colour blend and its undoing (the creature remembers whether anything was blended). No
    // defaults: an owner that drew nothing would hide every buff's look.
    virtual void SetNodeBlendColor(const host::Color &color, float scale, float colorType) = 0;
    virtual void RecoverNodeBlendColor() = 0;
    // The state armature plays the animation with its own play count; the hit armature plays it once.
    virtual void PlayStateAction(const std::string &action) = 0;
    virtual void PlayHitAction(const std::string &action) = 0;
};

} // namespace NuroGame
