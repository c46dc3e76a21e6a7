/*
 * Keeps at most one waiting chest in the profile and ties it to a refill timer. Using the chest up
 * registers the refill, the refill's callback puts a chest back and ends the timer, and an arrival
 * home with no refill registered grants one. The chest level, also held in the profile, picks the
 * table row from which quality, upgrade cost and drops are read. The opened flag lives in memory
 * between Init, which loads it, and SaveMainBox, which writes it.
 */
#include "gear/economy/MainBoxModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/TimeOnlineModule.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "tables/rows/economy/MainBoxData.h"

#include <algorithm>
#include <exception>

namespace NuroGame {

MainBoxModule *MainBoxModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<MainBoxModule>() : nullptr;
}

void MainBoxModule::Init() {
    try {
        opened = StorageModule::LoadStructDef<bool>(StorageKey::MainBoxOpened, false);
    } catch (const std::exception &e) {
        // The flag only decides the chest's look until the next arrival home; a damaged one reads as closed.
        DebugTool::LogError(std::string("MainBoxModule: ") + e.what());
        opened = false;
    }
}

std::shared_ptr<const MainBoxData> MainBoxModule::Row() const {
    return MainBoxData::GetData(GetLevel());
}

void MainBoxModule::OpenBox() {
    DataModule *data = DataModule::Instance();
    if (!data || data->MainBox() <= 0)
        return;
    // The chest is used up before the window is announced, so a listener that reads the count
    // already finds it at 0.
    Del(1);
    auto row = Row();
    // The quality goes as the table's holder; the bus hands the window a plain int.
    Args args{Tools::FRAME_ID_MAINBOX_FRAME, row ? row->Quality : Xint(0)};
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, &args);
    opened = true;
}

void MainBoxModule::Del(int n) {
    if (DataModule *data = DataModule::Instance())
        data->SetMainBox(std::clamp(data->MainBox() - n, 0, 1));
    // Del can be called while a refill is running; the Have test keeps that refill as it is
    // instead of registering it again.
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    if (refills && !refills->Have(RefillKey))
        refills->Register(RefillKey);
}

void MainBoxModule::AddOne(int n) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    // Several intervals passed at once still give one chest: 0 + 3 is clamped to 1.
    data->SetMainBox(std::clamp(data->MainBox() + n, 0, 1));
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    // The refill must go once the chest is back, since CheckMainBox takes a missing refill as the
    // sign of a waiting chest.
    if (data->MainBox() == 1 && refills && refills->Have(RefillKey))
        refills->UnReginster(RefillKey);
}

void MainBoxModule::CheckMainBox() {
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    DataModule *data = DataModule::Instance();
    if (data && refills && !refills->Have(RefillKey))
        data->SetMainBox(1);
}

int MainBoxModule::GetLevel() const {
    DataModule *data = DataModule::Instance();
    return data ? data->MainCityBoxLv() : 1;
}

int MainBoxModule::LevelUpCost() const {
    auto row = Row();
    return row ? static_cast<int>(row->Cost) : 0;
}

bool MainBoxModule::CanLevelUp() const {
    // The next level must exist as a key of its own: with keys 1, 2 and 3, level 2 can rise and
    // level 3 cannot.
    std::vector<int> levels = MainBoxData::GetKeys();
    return std::find(levels.begin(), levels.end(), GetLevel() + 1) != levels.end();
}

// Neither charges nor consults the table; CanLevelUp and LevelUpCost answer those questions for
// the caller beforehand.
void MainBoxModule::LevelUp() {
    if (DataModule *data = DataModule::Instance())
        data->SetMainCityBoxLv(GetLevel() + 1);
    NoticeUI::Broadcast(NoticeID::MAINBOX_LEVELUP);
}

void MainBoxModule::SaveMainBox() {
    StorageModule::SaveStruct(StorageKey::MainBoxOpened, opened);
}

void MainBoxModule::RemoveOpenedRecord() {
    // Both copies are cleared: with the stored one left behind, the next Init would bring the flag
    // back as true.
    opened = false;
    StorageModule::RemoveStorage(StorageKey::MainBoxOpened);
}

std::string MainBoxModule::NextTime() const {
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    return refills ? refills->NextTime(RefillKey) : "0:00";
}

ItemObjList MainBoxModule::GetMainBoxDrop() {
    auto row = Row();
    if (!row)
        return {};
    int group = row->DropGroupID;
    DataModule *data = DataModule::Instance();
    // The counter moves from 1 to 2 with the first roll, so the next call falls through to the
    // row's group. The weapon level comes from the row in both cases.
    if (data && data->MainBoxTimes() == 1) {
        group = ConfigInGame::FirstTimeDropID;
        data->SetMainBoxTimes(2);
    }
    return ItemModule::GetDrops(group, row->WeaponLv);
}

} // namespace NuroGame
