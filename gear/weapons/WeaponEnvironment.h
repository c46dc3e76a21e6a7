#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace NuroGame {

struct WeaponStruct;

// What the weapon module and the bag reach in modules owned elsewhere (skills, heroes, the mode, the client
// log, the guide). Their owners fill these in; an empty hook is the neutral answer: no skill ids (0), a
// skill without a cooldown, no heroes, not in the stage mode, nothing logged or set.
struct WeaponEnvironment {
    // SkillModule.GainBaseSkills (style, element): copies of a random base short and long skill of the style
    // under new generated ids, as (short, long).
    std::function<std::pair<int, int>(int style, int element)> gainBaseSkills;
    // SkillModule.CopySkills: copies of the weapon's two skills, as (short, long).
    std::function<std::pair<int, int>(const WeaponStruct &)> copySkills;
    // SkillModule.GetSkill(id).CD; nullopt-like 0 when unknown.
    std::function<float(int skillId)> skillCD;
    // SkillModule.GetExtraFireList: the positive fire ids of fire slots 1 and up.
    std::function<std::vector<int>(int skillId)> extraFireList;
    // SkillModule.AppendExtra (weapon, fire id) and SkillModule.SplitExtra (skill id).
    std::function<void(WeaponStruct &, int fireId)> appendExtra;
    std::function<void(int skillId)> splitExtra;
    // HerosModule.GetHeroIDs and GetHeroWeaponID: the owned heroes and the weapon each holds.
    std::function<std::vector<int>()> heroIDs;
    std::function<int(int hero)> heroWeaponID;
    // LogicModule.PType is Level.
    std::function<bool()> inStageMode;
    // ServerLogModule: one counted client-log record (tag, numbers).
    std::function<void(const std::string &tag, const std::vector<int> &record)> pushCountLog;
    // GuideModule.ChangeDictValue (condition, value).
    std::function<void(const std::string &condition, bool value)> guideCondition;

    static WeaponEnvironment &Current();
    static void Reset();
};

} // namespace NuroGame
