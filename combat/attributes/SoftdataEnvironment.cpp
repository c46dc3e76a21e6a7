/*
 * Builds the default set of hooks that answer questions about heroes, weapons, equipment and
 * skills, and holds the one shared set in use. Each hook looks its module up when it is called, so
 * the set can be built before the modules exist, and falls back to a fixed answer when there is
 * none.
 */
#include "combat/attributes/SoftdataEnvironment.h"

#include "core/profile/DataModule.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/weapons/WeaponModule.h"
#include "tables/rows/fire/SkillData.h"

#include <algorithm>

namespace NuroGame {

SoftdataEnvironment SoftdataEnvironment::Defaults() {
    SoftdataEnvironment env;
    env.isHero = [](int creatureId) {
        HeroUpgradeModule *heroes = HeroUpgradeModule::Instance();
        return heroes && heroes->IsHero(creatureId);
    };
    env.practice = [] {
        DataModule *data = DataModule::Instance();
        // Only the upper end is capped: a stored 120 answers 99, a stored 40 stays 40.
        return data ? std::min(data->Practice(), 99) : 1;
    };
    env.heroWeaponID = [](int heroId) {
        HerosModule *heroes = HerosModule::Instance();
        return heroes ? heroes->GetHeroWeaponID(heroId) : 0;
    };
    env.heroLevel = [](int heroId) {
        HerosModule *heroes = HerosModule::Instance();
        return heroes ? heroes->GetHeroLv(heroId) : 1;
    };
    env.equipSlot = [](int slot) {
        DataModule *data = DataModule::Instance();
        return data ? data->GetEquipSlot(slot) : 0;
    };
    env.weaponSkills = [](int weaponId) -> std::optional<std::pair<int, int>> {
        WeaponModule *weapons = WeaponModule::Instance();
        std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(weaponId) : nullptr;
        if (!weapon)
            return std::nullopt;
        return std::make_pair(weapon->short_skillID, weapon->long_skillID);
    };
    env.skillBuffLong = [](int skillId) {
        auto row = SkillData::GetData(skillId);
        return row ? static_cast<int>(row->BuffIDLong) : 0;
    };
    return env;
}

SoftdataEnvironment &SoftdataEnvironment::Current() {
    // Callers get a reference to the same object, so replacing a hook affects every later question
    // asked through it.
    static auto *environment = new SoftdataEnvironment(Defaults());
    return *environment;
}

} // namespace NuroGame
