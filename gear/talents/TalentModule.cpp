/*
 * Hands out one talent tree per hero, building it when first asked for and keeping it in
 * heroTalentDic.
 */
#include "gear/talents/TalentModule.h"

#include "base/registry/RootModule.h"

namespace NuroGame {

TalentModule *TalentModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TalentModule>() : nullptr;
}

SingleHeroTalent *TalentModule::Get(int heroid) {
    TalentModule *module = Instance();
    return module ? module->get(heroid) : nullptr;
}

SingleHeroTalent *TalentModule::get(int heroid) {
    auto it = heroTalentDic.find(heroid);
    if (it != heroTalentDic.end())
        return it->second.get();
    auto talent = std::make_unique<SingleHeroTalent>();
    SingleHeroTalent *raw = talent.get();
    // Stored before Init runs, so a lookup of the same hero during Init finds this tree instead of
    // building a second one.
    heroTalentDic[heroid] = std::move(talent);
    raw->Init(heroid);
    return raw;
}

// Returns a copy, so changing it leaves the tree alone.
tsl::ordered_map<int, int> TalentModule::GetTalentByHeroID(int heroID) {
    SingleHeroTalent *talent = get(heroID);
    return talent ? talent->TalentLevelDic : tsl::ordered_map<int, int>{};
}

} // namespace NuroGame
