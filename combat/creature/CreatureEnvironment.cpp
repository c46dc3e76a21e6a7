/*
 * Supplies the default hook table, with only the two weapon hooks filled in, and the one shared
 * table that Reset overwrites.
 */
#include "combat/creature/CreatureEnvironment.h"

#include "gear/heroes/HerosModule.h"

namespace NuroGame {

CreatureEnvironment CreatureEnvironment::Defaults() {
    CreatureEnvironment env;
    // The module is looked up at each call, not captured; while there is none, the weapon ID reads
    // 0.
    env.heroWeaponID = [](int heroId) {
        HerosModule *heroes = HerosModule::Instance();
        return heroes ? heroes->GetHeroWeaponID(heroId) : 0;
    };
    env.setHeroWeaponID = [](int heroId, int weaponId) {
        if (HerosModule *heroes = HerosModule::Instance())
            heroes->SetHeroAWeaponID(heroId, weaponId);
    };
    return env;
}

CreatureEnvironment &CreatureEnvironment::Current() {
    // Never deleted, so the hooks outlive static destruction.
    static auto *environment = new CreatureEnvironment(Defaults());
    return *environment;
}

} // namespace NuroGame
