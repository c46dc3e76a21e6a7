/*
 * Turns the hero index table round into a map from creature to index at Init, which then answers
 * whether a creature is a hero; skills and their levels are read from the creature's row on
 * request.
 */
#include "gear/heroes/HeroUpgradeModule.h"

#include "base/registry/RootModule.h"
#include "core/tools/Tools.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"

namespace NuroGame {

HeroUpgradeModule *HeroUpgradeModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<HeroUpgradeModule>() : nullptr;
}

void HeroUpgradeModule::Init() {
    hero_dict.clear();
    for (int index : HeroIndexCreatureID::GetKeys()) {
        // Should two indexes name the same creature, the later one replaces the earlier.
        if (auto row = HeroIndexCreatureID::GetData(index))
            hero_dict[row->CreatureID.Value()] = index;
    }
}

// A creature without a row gives an empty list.
std::vector<int> HeroUpgradeModule::GetSkills(int creatureID) const {
    auto row = CreatureData::GetData(creatureID);
    return row ? Tools::ConvertXintArray(row->SkillArray) : std::vector<int>{};
}

std::vector<int> HeroUpgradeModule::GetSkillMinLevel(int creatureID) const {
    auto row = CreatureData::GetData(creatureID);
    return row ? Tools::ConvertXintArray(row->SkillLvArray) : std::vector<int>{};
}

} // namespace NuroGame
