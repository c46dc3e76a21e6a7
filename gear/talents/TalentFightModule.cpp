/*
 * Turns a hero's learnt talents into two cached lists of ids: table overrides and combat
 * attributes. UpdateTalentByHeroID fills both from the row of each talent's present level and must
 * run again after a level changes, since readers use the cache. The overrides are handed to
 * ModifyExcelModule for the current hero only, while attributes are picked out by kind and species
 * when combat asks for a sum.
 */
#include "gear/talents/TalentFightModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/talents/TalentModule.h"
#include "gear/talents/TalentTool.h"
#include "tables/framework/ModifyExcelModule.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"

namespace NuroGame {

TalentFightModule *TalentFightModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TalentFightModule>() : nullptr;
}

void TalentFightModule::Init() {
    herotalentlist.clear();
    for (int id : TalentData::GetKeys()) {
        if (auto row = TalentData::GetData(id))
            herotalentlist[row->HeroID.Value()].push_back(id);
    }
}

std::vector<int> TalentFightModule::GetTalentListByHerroID(int heroID) const {
    auto it = herotalentlist.find(heroID);
    return it == herotalentlist.end() ? std::vector<int>{} : it->second;
}

void TalentFightModule::UpdateTalentByHeroID(int heroID) {
    // Indexing creates both entries even when no talent is learnt, which marks the hero as built
    // for GetAttrlist. The references stay valid together because they point into separate maps.
    std::vector<int> &modifys = heromodifylists[heroID];
    std::vector<int> &attribs = heroattriblists[heroID];
    modifys.clear();
    attribs.clear();
    if (TalentModule *talents = TalentModule::Instance()) {
        for (const auto &entry : talents->GetTalentByHeroID(heroID)) {
            if (entry.second <= 0)
                continue;
            // A level's row is the talent's whole effect at that level; lower rows do not add to it.
            auto row = TalentFightData::GetData(TalentTool::GetTalentFightID(entry.first, entry.second));
            if (!row)
                continue;
            for (const Xint &id : row->ModifyExcelIDArray) {
                // Zero and negative ids do not enter the lists.
                if (id.Value() > 0)
                    modifys.push_back(id.Value());
            }
            for (const Xint &id : row->AttribArray) {
                if (id.Value() > 0)
                    attribs.push_back(id.Value());
            }
        }
    }
    // The rebuilt hero need not be the current one, so this applies the current hero's list, not
    // simply the one just filled.
    ActiveCurrentHero();
}

void TalentFightModule::ActiveCurrentHero() {
    HerosModule *heros = HerosModule::Instance();
    ModifyExcelModule *overrides = ModifyExcelModule::Instance();
    if (!heros || !overrides)
        return;
    // A hero whose lists have not been built yet gives an empty list here.
    std::vector<int> list = GetHeroModifylist(heros->GetCurrentHero());
    try {
        overrides->SetModifyList(list);
    } catch (const std::exception &e) {
        // A bad override row keeps the ones before it; the game goes on with them.
        DebugTool::LogError(e.what());
    }
}

std::vector<int> TalentFightModule::GetHeroModifylist(int heroID) const {
    auto it = heromodifylists.find(heroID);
    return it == heromodifylists.end() ? std::vector<int>{} : it->second;
}

std::vector<int> TalentFightModule::GetHeroAttriblist(int heroID) const {
    auto it = heroattriblists.find(heroID);
    return it == heroattriblists.end() ? std::vector<int>{} : it->second;
}

std::vector<int> TalentFightModule::GetAttrlist(const FightQuery &baseinfo, int ftype, int species) {
    std::vector<int> out;
    if (!baseinfo.ishero)
        return out;
    // Built on first use for a hero; this path also hands on the current hero's overrides. Later
    // calls reuse the lists, even empty ones.
    if (heroattriblists.find(baseinfo.creatureID) == heroattriblists.end())
        UpdateTalentByHeroID(baseinfo.creatureID);
    for (int id : heroattriblists[baseinfo.creatureID]) {
        auto row = A_AttributeData::GetData(id);
        if (row && row->Genus.Value() == ftype && row->Species.Value() == species)
            out.push_back(id);
    }
    return out;
}

float TalentFightModule::Calculate(const FightQuery &baseinfo, int ftype, int species) {
    // Matching values of 5 and 2.5 give 7.5; a query that is not for a hero gives 0.
    float sum = 0;
    for (int id : GetAttrlist(baseinfo, ftype, species)) {
        if (auto row = A_AttributeData::GetData(id))
            sum += row->Value.Value();
    }
    return sum;
}

} // namespace NuroGame
