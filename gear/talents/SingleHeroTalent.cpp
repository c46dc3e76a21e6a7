/*
 * Keeps one hero's talent levels and the named counters that gate further levels. SetData reads
 * the levels from the profile and replays the rows of the hero's levels and talent levels to
 * rebuild the counters; level-ups then add only the new row. The methods that spend do not repeat
 * CheckLevelUp or CheckExpEnough, so a caller asks first. Changes are stored before their notice
 * goes out, so listeners read the new state.
 */
#include "gear/talents/SingleHeroTalent.h"

#include "base/bus/NoticeUI.h"
#include "core/cost/CostTool.h"
#include "core/profile/DataModule.h"
#include "gear/talents/TalentFightModule.h"
#include "gear/talents/TalentTool.h"
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/rows/talents/TalentData.h"

#include <algorithm>

namespace NuroGame {

namespace {
// The counter rows that reaching hero talent level k adds.
constexpr int HeroLevelRowBase = 10000;
} // namespace

void SingleHeroTalent::Init(int hero) {
    heroid = hero;
    SetData();
}

void SingleHeroTalent::SetData() {
    DataModule *data = DataModule::Instance();
    TalentLevelDic.clear();
    // Unlearnt talents are entered at 0, so after this an id absent from the map is not a talent
    // of this hero.
    for (int id : TalentData::GetKeys()) {
        auto row = TalentData::GetData(id);
        if (row && row->HeroID.Value() == heroid)
            TalentLevelDic[id] = data ? data->GetPlayerSingleTalentLv(id) : 0;
    }
    needLogicGroupDic.clear();
    EachHeroLvChange();
    for (const auto &entry : TalentLevelDic) {
        auto row = TalentData::GetData(entry.first);
        if (!row)
            continue;
        // At level 3 the first three conditions are replayed; a level beyond the array is capped
        // to its size.
        int steps = std::min(entry.second, static_cast<int>(row->ConditionArray.size()));
        for (int i = 0; i < steps; ++i)
            NeedLogicToChangDic(row->ConditionArray[i].Value());
    }
}

int SingleHeroTalent::heroLv() const {
    DataModule *data = DataModule::Instance();
    return data ? data->GetPlayerTalentLv(heroid) : 1;
}

void SingleHeroTalent::SetHeroLv(int value) {
    if (DataModule *data = DataModule::Instance())
        data->SetPlayerTalentLv(heroid, value);
}

int SingleHeroTalent::GetLeftPoint() const {
    int spent = 0;
    for (const auto &entry : TalentLevelDic)
        spent += entry.second;
    // Each hero level is worth one point: level 10 with talents at 3 and 2 leaves 5.
    return heroLv() - spent;
}

void SingleHeroTalent::NeedLogicToChangDic(int rowId) {
    if (rowId == 0)
        return;
    auto row = TalentLvData::GetData(rowId);
    if (!row)
        return;
    for (size_t i = 0; i < row->ChangeLogicGroupNameArray.size(); ++i) {
        // A group without a matching value adds 0 but still gets an entry.
        int add = i < row->ChangeLogicGroupValueArray.size() ? row->ChangeLogicGroupValueArray[i].Value() : 0;
        needLogicGroupDic[row->ChangeLogicGroupNameArray[i]] += add;
    }
}

void SingleHeroTalent::EachHeroLvChange() {
    int lv = heroLv();
    for (int k = 1; k <= lv; ++k)
        NeedLogicToChangDic(HeroLevelRowBase + k);
}

bool SingleHeroTalent::CheckLevelUp(int talentid) {
    if (GetLeftPoint() <= 0)
        return false;
    auto it = TalentLevelDic.find(talentid);
    if (it == TalentLevelDic.end())
        return false;
    int lv = it->second;
    if (TalentTool::MaxLv(talentid, lv))
        return false;
    // The row found by the current level holds the requirements for the next one, and
    // SingleTalentLevelUp adds the same row to the counters.
    auto row = TalentTool::GetTalentLvData(talentid, lv);
    if (!row)
        return false;
    for (size_t i = 0; i < row->NeedLogicGroupNameArray.size(); ++i) {
        int need = i < row->NeedLogicGroupValueArray.size() ? row->NeedLogicGroupValueArray[i].Value() : 0;
        // An untouched group counts as 0 and is remembered as such.
        if (needLogicGroupDic[row->NeedLogicGroupNameArray[i]] < need)
            return false;
    }
    return true;
}

void SingleHeroTalent::SingleTalentLevelUp(int talentid) {
    auto it = TalentLevelDic.find(talentid);
    int lv = it == TalentLevelDic.end() ? 0 : it->second;
    auto row = TalentTool::GetTalentLvData(talentid, lv);
    if (!row)
        return;
    NeedLogicToChangDic(row->ID);
    // The new level is in the map and the profile before the effects are rebuilt and the notice is
    // sent; icons read the map when it arrives.
    TalentLevelDic[talentid] = lv + 1;
    if (DataModule *data = DataModule::Instance())
        data->SetPlayerSingleTalentLv(talentid, lv + 1);
    if (TalentFightModule *fight = TalentFightModule::Instance())
        fight->UpdateTalentByHeroID(heroid);
    NoticeUI::Broadcast(NoticeID::TALENT_LEVELUP, Args{talentid});
}

bool SingleHeroTalent::CheckExpEnough() const {
    DataModule *data = DataModule::Instance();
    auto row = RoleLvData::GetData(heroLv());
    return data && row && data->GetPlayerTalentExp(heroid) >= row->Exp.Value();
}

void SingleHeroTalent::HeroLevelUp() {
    int lv = heroLv();
    auto row = RoleLvData::GetData(lv);
    DataModule *data = DataModule::Instance();
    if (row && data) {
        // Only the level's cost is taken, so the surplus carries over: 130 with a cost of 100
        // leaves 30.
        data->SetPlayerTalentExp(heroid, data->GetPlayerTalentExp(heroid) - row->Exp.Value());
        CostTool::PayCost(row->CostID.Value(), CostReason::HTL);
    }
    SetHeroLv(lv + 1);
    // Earlier levels are already counted, so going from 4 to 5 adds row 10005 alone.
    NeedLogicToChangDic(HeroLevelRowBase + lv + 1);
    // Effects follow talent levels only, so nothing is rebuilt here.
    NoticeUI::Broadcast(NoticeID::TALENT_HERO_LVUP);
}

void SingleHeroTalent::Reset() {
    DataModule *data = DataModule::Instance();
    for (auto it = TalentLevelDic.begin(); it != TalentLevelDic.end(); ++it) {
        // value() is needed because the ordered map's iterators give only const access through
        // it->second.
        it.value() = 0;
        if (data)
            data->SetPlayerSingleTalentLv(it->first, 0);
    }
    for (auto it = needLogicGroupDic.begin(); it != needLogicGroupDic.end(); ++it)
        it.value() = 0;
    // Hero levels survive a reset, so their rows are added back; this must follow the zeroing or
    // it would be wiped.
    EachHeroLvChange();
    if (TalentFightModule *fight = TalentFightModule::Instance())
        fight->UpdateTalentByHeroID(heroid);
    NoticeUI::Broadcast(NoticeID::TALENT_RESET);
}

std::string SingleHeroTalent::GetCurLvDesc(int talentid) const {
    auto it = TalentLevelDic.find(talentid);
    if (it == TalentLevelDic.end())
        return "";
    return TalentTool::GetCurLvDesc(talentid, it->second, true);
}

} // namespace NuroGame
