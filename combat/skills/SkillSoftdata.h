#pragma once
#include "combat/fire/FireNode.h"

#include <memory>
#include <vector>

namespace NuroGame {

class CreatureSoftdata;

// The attribute store's side of skills: whether a skill may fire now, the cooldown and busy time it leaves,
// the buffs it attaches, and the tree of fires it fires. Kept beside the store, which it reads and writes
// through its public tables.
class SkillSoftdata {
public:
    static constexpr int FirstButtonSlot = 2;
    static constexpr int LastAttackSlot = 4; // slots 0..4 are attacks the attack ban blocks

    // False for id 0, an unknown skill, a busy creature (CheckBusy), a skill cooling down (CheckCD), or an
    // attack of slots 0..4 while the creature may not attack.
    static bool CanActiveSkillByID(CreatureSoftdata &softdata, int skillId);
    // CanActiveSkillByID of the slot's skill for slots 0..14; false for any other slot.
    static bool CanActiveSkillByIndex(CreatureSoftdata &softdata, int slot);
    // The id is in slot 2, 3 or 4 (the HUD buttons).
    static bool IsSkill(const CreatureSoftdata &softdata, int skillId);
    // No extra fire of the main weapon skill is cooling down.
    static bool IsFireReady(CreatureSoftdata &softdata);
    // The cooldown (shortened and lengthened by CD_SHORT and CD_LONG for anything but a normal attack), the
    // busy time, and the chance of each attach buff towards the shooter.
    static void ActiveSkillByID(CreatureSoftdata &softdata, int skillId);
    // Attach-buff ids from the creature's attributes of the kind for the skill and direction, then the skill's own.
    static std::vector<int> GetAttachBuffs_FromBufflistsAndSkill(CreatureSoftdata &softdata, bool toEnemy, int skillId);
    // The roots of the skill's fire tree. The main weapon skill fires only its first fire while an extra
    // fire cools down; when all are ready it fires them all and starts their cooldowns.
    static std::vector<std::shared_ptr<FireNode>> ActiveAndGetFireNode(CreatureSoftdata &softdata, int skillId);
    static void ActiveFireDepth(CreatureSoftdata &softdata);
    // Builds the tree of FireArray / PosArray: a fire hangs below fire PosArray[i] - 1, or is a root at 0. A
    // parent that is not an earlier fire makes the fire a root (logged), so bad rows still fire everything.
    static std::vector<std::shared_ptr<FireNode>> BuildFireTree(const std::vector<int> &fires,
                                                                const std::vector<int> &parents);
    // Never answered: logged, false.
    static bool IsToSelf(int skillId);

private:
    static int MainWeaponSkill(const CreatureSoftdata &softdata);
};

} // namespace NuroGame
