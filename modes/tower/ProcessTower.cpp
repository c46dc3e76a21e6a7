/*
 * Runs a tower climb floor by floor, keeping one TowerRoomObj per floor entered and totals for the
 * whole climb. OpenStage sets the first floor and registers the handlers, InRoom builds the room
 * for xstageID, ClearRoom opens the way on or completes the stage, and OutRoom raises xstageID
 * before the next room loads. The handlers and the fixed update write into the record that Current
 * finds, and the score and result are read back from there. ShowResult ends the climb once, and
 * CloseStage takes back what OpenStage registered.
 */
#include "modes/tower/ProcessTower.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/CallbackModule.h"
#include "base/registry/DebugTool.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "combat/creature/HeroGrant.h"
#include "combat/fight/FightModule.h"
#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "host/codec/Format.h"
#include "host/loop/Time.h"
#include "modes/logic/LogicModule.h"
#include "modes/logic/ModeTools.h"
#include "modes/rooms/RoomTower.h"
#include "modes/tower/TowerResultLogic.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/TowerDayData.h"
#include "tables/rows/stages/ZZZ_StageTower.h"

#include <algorithm>

namespace NuroGame {

namespace {

// The row for the current day may be null, and callers then fall back to the room's own theme or
// to 0.
std::shared_ptr<const TowerDayData> Today() {
    return TowerDayData::GetData(ToolsInGame::DayIndex());
}

} // namespace

std::shared_ptr<const ZZZ_StageTower> ProcessTower::Row(int floor) const {
    return ZZZ_StageTower::GetData(floor);
}

bool ProcessTower::HasFloor(int floor) const {
    const std::vector<int> keys = ZZZ_StageTower::GetKeys();
    return std::find(keys.begin(), keys.end(), floor) != keys.end();
}

// Records are keyed by floor and made in InRoom, so this is null before the first room and again
// between OutRoom raising xstageID and the next InRoom. Callers have to test it.
TowerRoomObj *ProcessTower::Current() const {
    auto it = roomdatas.find(xstageID);
    return it == roomdatas.end() ? nullptr : it->second.get();
}

void ProcessTower::OpenStage(int value) {
    ProcessBase::OpenStage(value);
    xstageID = value;
    NoticeUI::RegisterNotice(NoticeID::ROGUELIKE_OPENBOX, NoticeCall::Of<&ProcessTower::HandleOpenBox>(this));
    NoticeUI::RegisterNotice(NoticeID::SETTING_GIVEUP, NoticeCall::Of<&ProcessTower::HandleGiveup>(this));
    NoticeUI::RegisterNotice(NoticeID::EnimyDead, NoticeCall::Of<&ProcessTower::HandleEnimyDead>(this));
    NoticeUI::RegisterNotice(NoticeID::TOWER_START_PASS, NoticeCall::Of<&ProcessTower::HandleOnePass>(this));
    NoticeUI::RegisterNotice(NoticeID::TOWER_OPEN_BEGINBOX, NoticeCall::Of<&ProcessTower::HandleOpenBeginBox>(this));
    if (CallbackModule *callbacks = CallbackModule::Instance())
        callbacks->RegisteFixedUpdateCallback(Action::Of<&ProcessTower::FixedUpdateCallback>(this));
    registered = true;
    if (HerosModule *heroes = HerosModule::Instance())
        heroes->SetHeroLv(heroes->GetCurrentHero(), ConfigInGame::TowerHeroLv);
    // Floors below the chosen one are owed through the begin chest: a start on floor 8 leaves 7
    // floors to pay, a start on floor 1 leaves none.
    if (value > 1)
        maxskipleveldrop = value - 1;
}

void ProcessTower::InRoom(host::Object *roomObject) {
    const int n = xstageID;
    // The best floor rises on entering, not on clearing, and is never lowered here.
    if (DataModule *data = DataModule::Instance(); data && data->TopTower() < n)
        data->SetTopTower(n);
    ProcessBase::InRoom(roomObject);
    auto record = std::make_shared<TowerRoomObj>();
    // True while the skipped floors are unpaid. Opening the begin chest sets the count to 0, so
    // rooms entered afterwards get false.
    record->begindrop = maxskipleveldrop > 0;
    roomdatas[n] = record;

    RoomTower *room = roomObject->AddComponent<RoomTower>();
    room->SetRoomData(n, record, false);
    auto row = Row(n);
    if (!row) {
        DebugTool::LogError("ZZZ_StageTower 没有这一层:" + std::to_string(n));
        return;
    }
    current_room_ID = row->Room;
    auto roomRow = ZZZ_RoomData::GetData(current_room_ID);
    if (!roomRow)
        return;
    auto today = Today();
    // The day's theme takes precedence over the room's own.
    const int theme = today ? static_cast<int>(today->ThemeID) : static_cast<int>(roomRow->ThemeID);
    room->InitRoom(theme, ModeTools::TestMapIDRandom(roomRow->MapID), 0, roomRow->TransformID, 0);

    const int outfit = today ? static_cast<int>(today->EnimyClothesGroup) : 0;
    EnimyWaves waves, bosses;
    const int a = PrepareEnimies(row->EnimyTag, row->EnimyLvAdd, waves, -1, outfit, false);
    const int b = PrepareEnimies(row->BossTag, 0, bosses, -1, outfit, false);
    // Boss waves are appended after the ordinary ones, so two ordinary waves and one boss wave
    // give three, with the boss last. The vector is moved from and must not be read afterwards.
    for (auto &wave : bosses)
        waves.push_back(std::move(wave));
    room->SetEnimies(a + b, waves);
    if (static_cast<int>(row->EnimyDropGroupID) > 0)
        room->SetDrops(ItemObjTools::Part(ItemModule::GetDrops(row->EnimyDropGroupID, row->WeaponLevel), a + b));
}

// The payload counts waves from 0 while passnum counts from 1: payload 0 announces wave 1, payload
// 2 announces wave 3. CLEAR_PASS goes out only from the second wave on, when there is an earlier
// one behind it.
void ProcessTower::HandleOnePass(NoticeID, Args *args) {
    const int wave = ArgsTool::Get<int>(args, 0, 0);
    TowerRoomObj *record = Current();
    if (!record)
        return;
    record->passnum = wave + 1;
    auto row = Row(xstageID);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TOWER_TITLETIPS, row ? row->StageName : std::string(),
                                                  host::Format(LocalModule::Local("the{0}wave"), record->passnum)});
    if (wave > 0)
        NoticeUI::Broadcast(NoticeID::CLEAR_PASS);
}

// Each death counts twice: towards the climb's total for the result window, and towards the
// current floor's record for the score.
void ProcessTower::HandleEnimyDead(NoticeID, Args *) {
    ++enimies_die;
    if (TowerRoomObj *record = Current())
        ++record->killnum;
}

// The clock stands still while there is no controlled hero or the hero's Safe() holds. Otherwise
// the same step goes to the climb's time, shown in the result, and to the floor's time, which sets
// the speed part of the score.
void ProcessTower::FixedUpdateCallback() {
    Creature *hero = Creature::ViewControlCreature();
    if (!hero || !hero->softdata || hero->softdata->Safe())
        return;
    const float step = static_cast<float>(host::Time::FixedDeltaTime());
    timefloat += step;
    if (TowerRoomObj *record = Current())
        record->time += step;
}

void ProcessTower::ClearRoom() {
    TowerRoomObj *record = Current();
    // The top floor is the one with no row for the number after it. On lower floors the record is
    // marked before TOWER_ROOMDATA_CHANGED goes out, so listeners already read it as passed.
    if (HasFloor(xstageID + 1)) {
        if (record)
            record->passed = true;
        NoticeUI::Broadcast(NoticeID::TOWER_ROOMDATA_CHANGED);
        NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{true});
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_ROOM_CLEAR});
        return;
    }
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BOSS_DEAD});
    CompleteStage();
}

void ProcessTower::CompleteStage() {
    ProcessBase::CompleteStage();
    // Set before the delay starts, so that giving up during those 3.5 seconds still counts as a
    // win.
    topCleared = true;
    // The timer holds a weak pointer: a pending result does not keep the process alive, and it
    // does nothing once the process is gone.
    std::weak_ptr<ProcessBase> self = weak_from_this();
    StartTimedResult(ResultDelay, [self] {
        if (auto process = std::dynamic_pointer_cast<ProcessTower>(self.lock()))
            process->ShowResult(true);
    });
}

void ProcessTower::OutRoom(int door) {
    ProcessBase::OutRoom(door);
    if (!HasFloor(xstageID + 1))
        return;
    // Raised before the scene loads, because InRoom reads xstageID to choose the row and to key
    // the new record.
    xstageID = xstageID + 1;
    LoadScene(RoomScene);
}

void ProcessTower::HandleOpenBox(NoticeID, Args *) {
    auto row = Row(xstageID);
    TowerRoomObj *record = Current();
    if (!row || !record)
        return;
    // The drops are rolled once, and that one list is granted, recorded and shown, so the window
    // matches what was paid.
    ItemObjList list = ItemModule::GetDrops(row->DropGroupID, row->WeaponLevel);
    HeroGrant::Grant(list, CostReason::Dr);
    FightModule::Instance()->RecordPickupItemList(list);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, list});
    record->boxopend = true;
    NoticeUI::Broadcast(NoticeID::TOWER_ROOMDATA_CHANGED);
}

void ProcessTower::HandleOpenBeginBox(NoticeID, Args *) {
    if (maxskipleveldrop <= 0)
        return;
    ItemObjList list;
    // Each skipped floor pays its chest drops and its enemy drops. With 7 skipped, floors 1 to 7
    // are rolled at their own weapon levels, and a floor without a row is passed over.
    for (int k = 1; k <= maxskipleveldrop; ++k) {
        auto row = Row(k);
        if (!row)
            continue;
        for (ItemObjPtr &item : ItemModule::GetDrops(row->DropGroupID, row->WeaponLevel))
            list.push_back(std::move(item));
        for (ItemObjPtr &item : ItemModule::GetDrops(row->EnimyDropGroupID, row->WeaponLevel))
            list.push_back(std::move(item));
    }
    // The merged copy is what is paid; the window shows every roll as it came.
    ItemObjList merged;
    // Copies the items themselves, not just the pointers, so that combining duplicates cannot
    // change the amounts held in the list the window shows.
    for (const ItemObjPtr &item : list)
        if (item)
            merged.push_back(std::make_shared<ItemObj>(*item));
    ItemObjTools::CombineDuplicate(merged, true, true);
    HeroGrant::Grant(merged, CostReason::Dr);
    FightModule::Instance()->RecordPickupItemList(list);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, list});
    // Paid up: the test at the top turns a second opening away, and later rooms no longer carry
    // the begin drop.
    maxskipleveldrop = 0;
    if (TowerRoomObj *record = Current())
        record->beginboxopen = true;
    NoticeUI::Broadcast(NoticeID::TOWER_ROOMDATA_CHANGED);
}

void ProcessTower::HandleGiveup(NoticeID, Args *) {
    // Given up while the top floor's result is on its way: the climb was won, and ends so at once.
    ShowResult(topCleared);
}

void ProcessTower::ShowResult(bool success) {
    if (ended)
        return; // the timed result and a give-up cannot end one climb twice
    // Set ahead of the broadcasts, so a listener that leads back here finds the climb already
    // over.
    ended = true;
    NoticeUI::Broadcast(NoticeID::BATTLE_OVER);
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{true});
    NoticeUI::Broadcast(NoticeID::TOWER_SAFE);
    auto result = std::make_shared<TowerResultLogic::TowerResultData>();
    FightModule *fight = FightModule::Instance();
    result->passed = success;
    // Whole seconds, with the fraction cut off: 83.9 becomes 83.
    result->seconds = static_cast<int>(timefloat);
    result->floor = xstageID;
    result->kills = enimies_die;
    const TowerRoomObj *record = Current();
    result->passnum = record ? record->passnum : 1;
    result->maxdps = fight ? static_cast<int>(fight->GetRecord("maxdps")) : 0;
    result->maxcomb = fight ? static_cast<int>(fight->GetRecord("maxkillnum")) : 0;
    result->score = GetScore();
    auto today = Today();
    NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                        Args{Tools::FRAME_ID_TOWER_RESULT, result, today ? static_cast<int>(today->ThemeID) : 0});
    LogicModule::RemoveRoguelikeData();
}

// Floor 12 with passnum 3, passed, 40 seconds and 20 kills gives 120000 + 3000 + 25 + 100 =
// 123125. While the last wave is unbeaten the middle part is 2000, as only the waves before it
// count. Times under 10 seconds are taken as 10, which caps speed at 100 and avoids dividing by
// zero.
int64_t ProcessTower::Score(int floor, const TowerRoomObj &record) {
    // 32-bit arithmetic as the board has always counted it.
    const int32_t speed = static_cast<int32_t>(1000.0f / std::max(record.time, 10.0f));
    const int32_t score =
        floor * 10000 + (record.passnum + (record.passed ? 1 : 0) - 1) * 1000 + speed + record.killnum * 5;
    return score;
}

int64_t ProcessTower::GetScore() const {
    const TowerRoomObj *record = Current();
    return record ? Score(xstageID, *record) : Score(xstageID, TowerRoomObj{});
}

void ProcessTower::CloseStage() {
    ProcessBase::CloseStage();
    // The flag makes a second close, or a close without an opening, skip the removal. The list
    // below has to mirror the one in OpenStage, since those callbacks are bound to this object.
    if (!registered)
        return;
    registered = false;
    NoticeUI::UnRegisterNotice(NoticeID::ROGUELIKE_OPENBOX, NoticeCall::Of<&ProcessTower::HandleOpenBox>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SETTING_GIVEUP, NoticeCall::Of<&ProcessTower::HandleGiveup>(this));
    NoticeUI::UnRegisterNotice(NoticeID::EnimyDead, NoticeCall::Of<&ProcessTower::HandleEnimyDead>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TOWER_START_PASS, NoticeCall::Of<&ProcessTower::HandleOnePass>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TOWER_OPEN_BEGINBOX, NoticeCall::Of<&ProcessTower::HandleOpenBeginBox>(this));
    if (CallbackModule *callbacks = CallbackModule::Instance())
        callbacks->UnRegisteFixedUpdateCallback(Action::Of<&ProcessTower::FixedUpdateCallback>(this));
}

} // namespace NuroGame
