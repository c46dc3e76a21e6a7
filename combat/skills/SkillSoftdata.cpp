/*
 * Decides whether a skill may start, what it leaves behind in cooldowns, busy time and buffs, and
 * which fires it releases. No state lives here: skill cooldowns sit in the store's GetSkillCD map
 * by skill id, while the busy time and the extra fires' cooldowns share GetOtherCD under BUSY and
 * FIRE_Start plus an index. In the checks a key blocks by being present, whatever its value.
 * ActiveSkillByID and ActiveAndGetFireNode write these maps without asking CanActiveSkillByID, so
 * the caller has to check first.
 */
#include "combat/skills/SkillSoftdata.h"

#include "base/registry/DebugTool.h"
#include "combat/attributes/AttributeTools.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "core/tools/Tools.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/WeaponModule.h"
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/rows/fire/FireData.h"

#include <algorithm>
#include <functional>

namespace NuroGame {

namespace {

std::shared_ptr<const SkillData> FindSkill(int skillId) {
    SkillModule *skills = SkillModule::Instance();
    return skills ? skills->GetSkill(skillId) : nullptr;
}

// Both ends of the range count. A slot list shorter than the range is searched as far as it goes.
bool InSlots(const CreatureSoftdata &softdata, int skillId, int first, int last) {
    const std::vector<int> &slots = softdata.SkillSlots();
    for (int slot = first; slot <= last && slot < static_cast<int>(slots.size()); ++slot)
        if (slots[static_cast<size_t>(slot)] == skillId)
            return true;
    return false;
}

} // namespace

bool SkillSoftdata::CanActiveSkillByID(CreatureSoftdata &softdata, int skillId) {
    if (skillId == 0)
        return false;
    auto skill = FindSkill(skillId);
    if (!skill)
        return false;
    if (static_cast<bool>(skill->CheckBusy) && softdata.GetOtherCD()->count(CreatureSoftdata::BUSY))
        return false;
    if (static_cast<bool>(skill->CheckCD) && softdata.GetSkillCD()->count(skillId))
        return false;
    // The ban follows the skill id, not the slot that was pressed: a skill that also sits in slots
    // 0..4 is refused even when fired from slot 11.
    if (InSlots(softdata, skillId, 0, LastAttackSlot) && !softdata.CanAtk())
        return false;
    return true;
}

bool SkillSoftdata::CanActiveSkillByIndex(CreatureSoftdata &softdata, int slot) {
    // The range is tested before the slot is read; an empty slot holding id 0 is then refused by
    // CanActiveSkillByID.
    if (slot < 0 || slot >= CreatureSoftdata::SkillSlotCount)
        return false;
    return CanActiveSkillByID(softdata, softdata.GetSkillSlot(slot));
}

bool SkillSoftdata::IsSkill(const CreatureSoftdata &softdata, int skillId) {
    return InSlots(softdata, skillId, FirstButtonSlot, LastAttackSlot);
}

int SkillSoftdata::MainWeaponSkill(const CreatureSoftdata &softdata) {
    int weaponId = softdata.GetWeaponID();
    if (weaponId <= 0)
        return 0; // no weapon, no main weapon skill
    WeaponModule *weapons = WeaponModule::Instance();
    return weapons ? weapons->GetMainSkillID(weaponId) : 0;
}

bool SkillSoftdata::IsFireReady(CreatureSoftdata &softdata) {
    SkillModule *skills = SkillModule::Instance();
    int main = MainWeaponSkill(softdata);
    if (!skills || main == 0)
        return true;
    size_t count = skills->GetExtraFireList(main).size();
    // Extra fire i cools under FIRE_Start + i, the key ActiveFireDepth writes, so both must walk
    // the same list in the same order. A weapon without extra fires is always ready.
    for (size_t i = 0; i < count; ++i)
        if (softdata.GetOtherCD()->count(static_cast<int>(i) + CreatureSoftdata::FIRE_Start))
            return false;
    return true;
}

void SkillSoftdata::ActiveFireDepth(CreatureSoftdata &softdata) {
    SkillModule *skills = SkillModule::Instance();
    int main = MainWeaponSkill(softdata);
    if (!skills || main == 0)
        return;
    std::vector<int> extras = skills->GetExtraFireList(main);
    for (size_t i = 0; i < extras.size(); ++i) {
        // A fire without a row still gets an entry of 0, which IsFireReady counts as cooling while
        // the key exists.
        auto fire = FireData::GetData(extras[i]);
        (*softdata.GetOtherCD())[static_cast<int>(i) + CreatureSoftdata::FIRE_Start] =
            fire ? static_cast<float>(fire->CD) : 0.0f;
    }
}

void SkillSoftdata::ActiveSkillByID(CreatureSoftdata &softdata, int skillId) {
    auto skill = FindSkill(skillId);
    if (!skill)
        return;
    float tableCd = skill->CD;
    float cd = tableCd;
    if (!softdata.IsNormalAttack(skillId)) {
        // The two factors multiply: a table cooldown of 4 with CD_LONG 0.25 and CD_SHORT 0.5 gives
        // 4 * 1.25 * 0.5 = 2.5. With CD_SHORT 0.9 alone it gives 0.4, which the floor below raises
        // to 1. The cooldown is computed before the buffs below are added, so they cannot change
        // it.
        cd = cd * (1.0f + softdata.GetFightValue(FType::CD_LONG)) * (1.0f - softdata.GetFightValue(FType::CD_SHORT));
        // Shortening never takes a long cooldown under a second.
        if (tableCd > 1.0f)
            cd = std::max(1.0f, cd);
    }
    (*softdata.GetSkillCD())[skillId] = cd;
    (*softdata.GetOtherCD())[CreatureSoftdata::BUSY] = skill->Busy;

    bool added = false;
    for (int attach : GetAttachBuffs_FromBufflistsAndSkill(softdata, false, skillId)) {
        auto row = A_AttachBuffData::GetData(attach);
        if (!row)
            continue; // logged by the table
        // Each id rolls its own chance, so an id listed twice rolls twice.
        if (Tools::Rand1(row->Percent)) {
            softdata.AddRunningBuff(row->BuffID);
            added = true;
        }
    }
    // One update after the loop serves all the buffs added, and none is made when every roll
    // failed.
    if (added)
        softdata.UpdateFightInfo();
}

std::vector<int> SkillSoftdata::GetAttachBuffs_FromBufflistsAndSkill(CreatureSoftdata &softdata, bool toEnemy,
                                                                     int skillId) {
    // Towards the shooter the kind is the same for every skill; only towards an enemy does a
    // normal attack differ from other skills.
    FType kind = !toEnemy                           ? FType::ATTACH_SELF
                 : softdata.IsNormalAttack(skillId) ? FType::ATTACH_NORMAL
                                                    : FType::ATTACH_SKILL;
    std::vector<int> ids;
    for (int attr : softdata.GetFightAttrs(kind, 0))
        if (attr > 0)
            ids.push_back(AttributeTools::ValueAsId(attr));
    if (auto skill = FindSkill(skillId)) {
        // The skill's own id is appended even when an attribute already gave it, so duplicates
        // stay in the list.
        int own = toEnemy ? static_cast<int>(skill->AttachEnimy) : static_cast<int>(skill->AttachSelf);
        if (own > 0)
            ids.push_back(own);
    }
    return ids;
}

// Parents are 1-based, so 0 can mean root. Fires {10, 11, 12} with parents {0, 1, 1} give one
// root, 10, with 11 and 12 below it; parents {0, 1, 2} give the chain 10, 11, 12. A missing parent
// entry counts as 0.
std::vector<std::shared_ptr<FireNode>> SkillSoftdata::BuildFireTree(const std::vector<int> &fires,
                                                                    const std::vector<int> &parents) {
    // Children by parent index first, so a fire can hang below a fire that is itself a child.
    std::vector<std::vector<size_t>> children(fires.size());
    std::vector<size_t> roots;
    for (size_t i = 0; i < fires.size(); ++i) {
        int p = i < parents.size() ? parents[i] : 0;
        if (p <= 0) {
            roots.push_back(i);
        } else if (static_cast<size_t>(p) > i) {
            DebugTool::LogError("技能的PosArray指向后面的火 " + std::to_string(fires[i]));
            roots.push_back(i);
        } else {
            children[static_cast<size_t>(p - 1)].push_back(i);
        }
    }
    // The recursion ends because a child's index is always greater than its parent's: the test
    // above turns a fire that names itself or a later one into a root, so no cycle can form.
    std::function<FireNode(size_t)> make = [&](size_t i) {
        FireNode node;
        node.fireID = fires[i];
        for (size_t c : children[i])
            node.next.push_back(make(c));
        return node;
    };
    std::vector<std::shared_ptr<FireNode>> out;
    for (size_t r : roots)
        out.push_back(std::make_shared<FireNode>(make(r)));
    return out;
}

std::vector<std::shared_ptr<FireNode>> SkillSoftdata::ActiveAndGetFireNode(CreatureSoftdata &softdata, int skillId) {
    auto skill = FindSkill(skillId);
    if (!skill)
        return {};
    bool full = true;
    if (skillId == MainWeaponSkill(softdata)) {
        // Readiness is read before ActiveFireDepth writes the keys it looks for; in the other
        // order a weapon with extra fires would never count as ready.
        full = IsFireReady(softdata);
        if (full)
            ActiveFireDepth(softdata);
    }
    std::vector<int> fires;
    std::vector<int> parents;
    for (size_t i = 0; i < skill->FireArray.size(); ++i) {
        int fire = skill->FireArray[i];
        // The first id of 0 or less ends the list, so the collected fires keep the indices that
        // PosArray refers to.
        if (fire <= 0)
            break;
        fires.push_back(fire);
        parents.push_back(i < skill->PosArray.size() ? static_cast<int>(skill->PosArray[i]) : 0);
        if (!full)
            break; // the main fire alone while the extra fires cool down
    }
    // The lone fire has no parent in the shortened list, so its entry is cleared; a positive one
    // would be logged as a bad row.
    if (!full && !parents.empty())
        parents[0] = 0;
    return BuildFireTree(fires, parents);
}

bool SkillSoftdata::IsToSelf(int /*skillId*/) {
    DebugTool::LogError("是否对自己");
    return false;
}

} // namespace NuroGame
