#pragma once
#include <functional>
#include <optional>
#include <utility>

namespace NuroGame {

// What a creature's attribute store asks of modules owned elsewhere. The defaults ask the hero and weapon
// modules; the practice level comes from the profile and a skill's permanent buff from its SkillData row
// until the practice and skill modules fill their hooks (generated skills need the skill module's answer).
struct SoftdataEnvironment {
    std::function<bool(int creatureId)> isHero;  // HeroUpgradeModule.IsHero
    std::function<int()> practice;               // PlayerModule.Practice
    std::function<int(int heroId)> heroWeaponID; // HerosModule.GetHeroWeaponID
    std::function<int(int heroId)> heroLevel;    // HerosModule.GetHeroLv
    std::function<int(int slot)> equipSlot;      // DataModule.GetEquipSlot
    // (short_skillID, long_skillID) of WeaponModule.GetWeapon; nothing for an unknown weapon.
    std::function<std::optional<std::pair<int, int>>(int weaponId)> weaponSkills;
    std::function<int(int skillId)> skillBuffLong; // SkillModule.GetSkill(id).BuffIDLong

    static SoftdataEnvironment &Current();
    // The table-and-profile answers above, for restoring after a test or a teardown.
    static SoftdataEnvironment Defaults();
};

} // namespace NuroGame
