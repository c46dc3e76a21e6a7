#pragma once
#include "combat/creature/CMD.h"
#include "core/bus/Args.h"

#include <functional>

namespace NuroGame {

class Creature;

// What a creature hands to fight code owned elsewhere: skills and their buttons, the hit formula, the
// rewards of a kill. Their owners fill these in when their modules load. Empty hooks are the neutral
// answers: no skill fires (false), a hit changes HP alone (with the hurt animation), a kill grants nothing.
struct CreatureEnvironment {
    // HerosModule.GetHeroWeaponID and SetHeroAWeaponID (the defaults ask the module).
    std::function<int(int heroId)> heroWeaponID;
    std::function<void(int heroId, int weaponId)> setHeroWeaponID;
    // ActiveSkillByIndex and CanActiveSkillByIndex of a skill slot; ActiveSkillByID of a skill id.
    std::function<bool(Creature &, int slot)> activeSkillByIndex;
    std::function<bool(Creature &, int slot)> canActiveSkillByIndex;
    std::function<void(Creature &, int skillId)> activeSkillByID;
    // The hero's skill buttons (HANDLE_BTN).
    std::function<void(Creature &, ControlAction)> skillButton;
    // After the level-up rebuild (VALUE_LV): the level-up skill.
    std::function<void(Creature &)> levelUp;
    // The hero heard EnimyDead: its after-enemy-death skills.
    std::function<void(Creature &, Args *)> enimyDead;
    // Creature.ChangeHp in full (spread, floating numbers, boss bar); replaces the plain HP change.
    std::function<void(Creature &, float change, int flyType)> changeHp;
    // A dying enemy's drops, pickups and experience, right after its death notices.
    std::function<void(Creature &)> enimyRewards;

    static CreatureEnvironment &Current();
    static CreatureEnvironment Defaults();
    static void Reset() { Current() = Defaults(); }
};

} // namespace NuroGame
