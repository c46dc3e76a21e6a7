#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/bullets/BulletStaticCarry.h"
#include "combat/fire/BulletDynamicCarry.h"
#include "host/loop/Routine.h"

#include <memory>

namespace NuroGame {

class SkillOwner;

// Firing a creature's skills: the checks, the cooldowns and buffs of the store side, the attacker's snapshot
// for the bullets, and one routine per root of the skill's fire tree, which waits the fire's delay (real time)
// and hands it to the fire dispatch. Also the hero's held skill buttons and the events that fire skill slots.
// The creature forwards its ActiveSkillByID / ActiveSkillByIndex verbs and its notices here.
class SkillActivation {
public:
    // Fires the skill when the store allows it and the creature is alive; true when it fired.
    static bool ActiveSkillByID(SkillOwner &owner, int skillId);
    // The slot's skill, when the creature is alive and the store allows it.
    static bool ActiveSkillByIndex(SkillOwner &owner, int slot);
    static bool CanActiveSkillByIndex(SkillOwner &owner, int slot);
    // The attacker's values after the store side of the activation, shared by every fire and bullet of it.
    static std::shared_ptr<BulletStaticCarry> MakeSnapshot(SkillOwner &owner, int skillId);
    // Forgets the started fire routines; they still run and fire after their delay.
    static void StopDelayingFires(SkillOwner &owner);
    // One fire: its body and weapon animations, then after its delay the dispatch (nothing for bullet id 0).
    static host::Routine Skill(SkillOwner &owner, int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                               BulletDynamicCarry dynamiccarry);

    // HANDLE_BTN [ControlAction]: Begin (0) counts a held button and starts the repeat, End (2) counts it off
    // and stops the repeat with the last one; Drag (1) does nothing.
    static void UIControlSkillNotice(SkillOwner &owner, int action);
    // One look at the held buttons: each held button i fires slot i + 2 when it may, then the after-skill list.
    static void HandleUISkill(SkillOwner &owner);
    static void PressSkillButton(SkillOwner &owner);
    // The slot an event fires, by notice: RELIVE_HERO 11, VALUE_LV 12 (after the creature's rebuild),
    // CLEAR_ROOM 13, CLEAR_PASS 14; HERO_SKILL [id] fires that id and EnimyDead the after-enemy-death list.
    // The creature calls it from its own handler for those notices (the hero only; enemy birth fires slot 10
    // through ActiveSkillByIndex).
    static void OnSkillEvent(SkillOwner &owner, NoticeID id, const Args *args);
    // Each id of a list of triggered skills, in order.
    static void FireList(SkillOwner &owner, const std::vector<int> &skills);

private:
    static host::Routine StartHandleUISkill(SkillOwner &owner);
};

} // namespace NuroGame
