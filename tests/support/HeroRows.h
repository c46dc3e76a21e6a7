#pragma once
// The rows a playable hero needs, for fixtures that only want heroes to exist: the configuration naming the
// first hero, and per hero its HeroData, its index row and a level-1 creature with its default weapon.
#include "support/TableAssets.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/texts/Configuration.h"

#include <vector>

namespace nurotest {

struct HeroRow {
    int creatureID = 0;
    int defaultWeaponID = 0;
};

// Heroes take their index in the order given; the first one is the configuration's first hero.
inline void WriteHeroRows(TableAssets &assets, const std::vector<HeroRow> &heroes) {
    using namespace NuroGame;
    std::vector<Configuration> config(1);
    config[0].ConfigureID = 2;
    config[0].FirstHero = Xint(heroes.empty() ? 0 : heroes.front().creatureID);
    assets.Write(config);
    std::vector<HeroData> rows(heroes.size());
    std::vector<HeroIndexCreatureID> index(heroes.size());
    std::vector<CreatureData> creatures(heroes.size());
    for (size_t i = 0; i < heroes.size(); ++i) {
        rows[i].CreatureID = heroes[i].creatureID;
        index[i].HeroIndex = static_cast<int>(i);
        index[i].CreatureID = Xint(heroes[i].creatureID);
        creatures[i].creatureID = heroes[i].creatureID;
        creatures[i].DefaultWeaponID = Xint(heroes[i].defaultWeaponID);
        creatures[i].Lv = Xint(1);
    }
    assets.Write(rows);
    assets.Write(index);
    assets.Write(creatures);
}

} // namespace nurotest
