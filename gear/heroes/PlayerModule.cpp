#include "gear/heroes/PlayerModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "gear/attributes/FightValueModule.h"
#include "gear/heroes/GearReports.h"
#include "modes/logic/LogicModule.h"
#include "tables/rows/weapons/PracticeData.h"

namespace NuroGame {

PlayerModule *PlayerModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PlayerModule>() : nullptr;
}

void PlayerModule::Init() {
    maxPracticeLevel = static_cast<int>(PracticeData::GetKeys().size());
    if (DataModule *data = DataModule::Instance()) {
        try {
            _practice = data->Practice();
            _practiceexp = data->PracticeExp();
        } catch (const DataParseError &e) {
            // A garbled profile value keeps the fresh start; the stored text stays until the next sync.
            DebugTool::LogError(e.what());
        }
    }
}

void PlayerModule::SetPractice(int value) {
    _practice = value;
    NoticeUI::Broadcast(NoticeID::VALUE_PRACTICE, Args{});
}

void PlayerModule::SetPracticeExp(int value) {
    _practiceexp = value;
    NoticeUI::Broadcast(NoticeID::VALUE_PRACTICE, Args{});
}

int PlayerModule::PracticeExpMax() const {
    int level = Practice();
    if (level >= maxPracticeLevel)
        return 0;
    auto row = PracticeData::GetData(level);
    return row ? row->NeexPracticeExp.Value() : 0;
}

bool PlayerModule::AddPractice(int v) {
    SetPracticeExp(PracticeExp() + v);
    bool gained = false;
    for (int need = PracticeExpMax(); need != 0 && PracticeExp() >= need; need = PracticeExpMax()) {
        SetPracticeExp(PracticeExp() - need);
        SetPractice(Practice() + 1);
        gained = true;
        GearReports::UserLevel(Practice());
        // A row asking for no experience (or less) would level forever; the table is wrong, stop here.
        if (need < 0)
            break;
    }
    NoticeUI::Broadcast(NoticeID::VALUE_PRACTICE, Args{});
    // Only the home city writes through: in any other mode the run's save point or its result copies
    // practice into the profile, so a run given up keeps nothing it did not save.
    LogicModule *logic = LogicModule::Instance();
    if (logic && logic->PType() == ProcessType::Normal)
        SyncPracticeAndExp();
    return gained;
}

void PlayerModule::SyncPracticeAndExp() {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    data->SetPractice(_practice);
    data->SetPracticeExp(_practiceexp);
}

float PlayerModule::Calculate(const BaseInfo &info, FType kind, int species) {
    if (kind != FType::ATK || !info.ishero || info.weaponID <= 0)
        return 0;
    FightValueModule *values = FightValueModule::Instance();
    if (!values)
        return 0;
    float weaponAtk = values->Calculate(info, FType::ATK, FFrom::Weapon, species);
    return static_cast<float>(info.practicelv) * ConfigInGame::k_practice2atk * weaponAtk;
}

} // namespace NuroGame
