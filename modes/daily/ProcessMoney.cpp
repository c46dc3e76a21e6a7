/*
 * Runs a single-room fight in which damage is turned into gold. Opening the stage subscribes to
 * the enemy-hurt notice, entering the room sets the rate and shows the full time, and activating
 * the room starts the countdown. The stage completes either in ClearRoom, which drops the
 * countdown, or in OnCountdownEnd; both finish in ShowResult. CloseStage takes back the
 * subscription and the timer.
 */
#include "modes/daily/ProcessMoney.h"

#include "base/bus/NoticeUI.h"
#include "combat/fight/FightModule.h"
#include "core/cost/CostReason.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "host/codec/TimeSpan.h"
#include "modes/logic/LogicModule.h"
#include "modes/rooms/RoomFight.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/ZZZ_StageMoney.h"

namespace NuroGame {

std::shared_ptr<const ZZZ_StageMoney> ProcessMoney::Stage() const {
    return ZZZ_StageMoney::GetData(stageID);
}

// The cast cuts the fraction off and nothing is carried to the next hit: at a rate of 0.5, 7
// damage pays 3 and 1 damage pays 0.
int ProcessMoney::GoldFor(float hurtToMoney, float damage) {
    return static_cast<int>(hurtToMoney * damage);
}

void ProcessMoney::OpenStage(int value) {
    ProcessBase::OpenStage(value);
    NoticeUI::RegisterNotice(NoticeID::BATTLEEVENT_HURTENIMY, NoticeCall::Of<&ProcessMoney::HandleHurtEnimy>(this));
    // Remembers the subscription so that CloseStage undoes it once, and only if it was made.
    registered = true;
    auto stage = Stage();
    if (stage && static_cast<int>(stage->DropGroupID) > 0)
        finaldrops = std::make_shared<ItemObjList>(ItemModule::GetDrops(stage->DropGroupID, 0));
}

void ProcessMoney::InRoom(host::Object *roomObject) {
    ProcessBase::InRoom(roomObject);
    RoomFight *room = roomObject->AddComponent<RoomFight>();
    auto stage = Stage();
    if (!stage)
        return;
    current_room_ID = stage->RoomID;
    auto row = ZZZ_RoomData::GetData(current_room_ID);
    if (!row)
        return;
    // The rate is set only when the row names an enemy; otherwise it stays 0 and hits pay nothing.
    const int count = SetUpFightRoom(room, *row, 0);
    if (static_cast<int>(row->EnimyID) > 0)
        hurt_to_money = stage->HurtToMoney;
    if (static_cast<int>(row->DropGroupID) > 0)
        room->SetDrops(ItemObjTools::Part(ItemModule::GetDrops(row->DropGroupID, 0), count));
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TimerStageMoney,
                                                  host::TimeSpan::FromSeconds(static_cast<float>(stage->TimeCount))});
}

void ProcessMoney::ActiveRoom() {
    ProcessBase::ActiveRoom();
    FightModule::Instance()->SetRecord("start", RealTime());
    auto stage = Stage();
    if (!stage)
        return;
    // The timer callback holds only a weak reference, so a pending countdown neither keeps a
    // closed stage alive nor calls into a destroyed one.
    std::weak_ptr<ProcessBase> self = weak_from_this();
    TimerModule::Instance()->StartTime(timerkey, stage->TimeCount, [self] {
        if (auto process = std::dynamic_pointer_cast<ProcessMoney>(self.lock()))
            process->OnCountdownEnd();
    });
}

void ProcessMoney::HandleHurtEnimy(NoticeID, Args *args) {
    const int gold = GoldFor(hurt_to_money, ArgsTool::Get<float>(args, 0, 0.0f));
    // Hits too small to make one whole coin stop here, before an item is made, recorded or
    // announced.
    if (gold <= 0)
        return;
    ItemObjPtr item = MakeItem(1, 0, gold);
    ItemModule::GetDropItems(ItemObjList{item}, CostReason::Un);
    FightModule::Instance()->RecordPickupItem(item);
    NoticeUI::Broadcast(NoticeID::HERO_RECEIVE_ITEM, Args{item});
}

void ProcessMoney::ClearRoom() {
    ProcessBase::ClearRoom();
    FightModule::Instance()->SetRecord("finish", RealTime());
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BOSS_DEAD});
    CompleteStage();
    // With the countdown gone it can't run out later and show a second result.
    if (TimerModule *timers = TimerModule::Instance())
        timers->RemoveTime(timerkey);
    ShowResult(ResultDelay);
}

void ProcessMoney::OnCountdownEnd() {
    // The countdown's end is a won stage, without the boss window.
    CompleteStage();
    ShowResult(0);
}

void ProcessMoney::ShowResult(float delay) {
    auto stage = Stage();
    const std::string name = stage ? stage->StageName : std::string();
    StartTimedResult(delay, [name] {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_MONEY_RESULT, true, HomePortal, name});
    });
}

void ProcessMoney::OutRoom(int) {
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Normal, HomePortal);
}

void ProcessMoney::CloseStage() {
    ProcessBase::CloseStage();
    // The flag is cleared first, so closing again skips the unregistering.
    if (registered) {
        registered = false;
        NoticeUI::UnRegisterNotice(NoticeID::BATTLEEVENT_HURTENIMY,
                                   NoticeCall::Of<&ProcessMoney::HandleHurtEnimy>(this));
    }
    if (TimerModule *timers = TimerModule::Instance())
        timers->RemoveTime(timerkey);
}

} // namespace NuroGame
