#pragma once
#include "core/tools/ToolsEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class Object;
}

namespace NuroGame {

class CreatureSoftdata;
class FireCreature;

// What firing skills needs of a creature. The creature implements it (Softdata has the same signature as
// BuffOwner's, so one override serves both) and hands itself to SkillActivation; the state of its skill
// use lives here so the creature carries nothing of it by hand.
class SkillOwner {
public:
    virtual ~SkillOwner() = default;

    virtual CreatureSoftdata &Softdata() = 0;
    virtual bool IsALive() = 0;
    // The creature as fire sees it: the fire routines run on it, its marked target goes into the snapshot,
    // and it owns the bullets. It must be this same creature, so the routines end with it.
    virtual FireCreature &SkillShooter() = 0;
    // The shoot point of the body art (null without one: the creature itself shoots) and the aim angle.
    virtual host::Object *AimObject() = 0;
    virtual float AimAngle() = 0;
    virtual Group SkillGroup() = 0;
    // The room's map the creature is attached to (null outside a room).
    virtual host::Object *AttachedMap() { return nullptr; }
    // A fire's body animation, to level 3 of the body-animation rank (played once, removed when it ends).
    virtual void PlayBodyAction(const std::string & /*action*/, int /*count*/) {}
    // A fire's weapon animation, played once; nothing without a weapon.
    virtual void PlayWeaponAction(const std::string & /*action*/) {}
    // The control panel's command: whether a controller is bound, and whether skill button i (0..2) is held.
    virtual bool HasController() { return false; }
    virtual bool SkillButtonPressed(int /*button*/) { return false; }

    // Handles of the fire routines started by the last activation; forgotten at each activation and at death.
    std::vector<uint64_t> skill_routine_list;
    int pressed_skill_num = 0;
    uint64_t skillcontrolupdate = 0; // the held-button routine, 0 when none runs
};

} // namespace NuroGame
