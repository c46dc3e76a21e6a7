#pragma once
#include <functional>
#include <optional>
#include <utility>

namespace NuroGame {

// What a creature's attribute store asks of modules owned elsewhere (hero, weapon, practice and skill
// modules). Their owners fill these in; until then the answers come straight from the tables and the
// profile: hero ids are the CreatureIDs of HeroIndexCreatureID, a hero holds its default weapon at its
// table level, a weapon's skills come from the weapon module, a skill's permanent buff from its SkillData
// row (generated skills need the skill module's answer).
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
