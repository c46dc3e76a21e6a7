/*
 * Runs a stage from opening to exit: final drops are picked at OpenStage, InRoom sets up the fight
 * and its experience drops, ClearRoom completes the stage and schedules the result, and OutRoom
 * leads home. The stage row is looked up anew at each step by stageID, and each step allows for
 * its absence.
 */
#include "modes/daily/ProcessExp.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "modes/logic/LogicModule.h"
#include "modes/rooms/RoomFight.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/ZZZ_StageExp.h"

namespace NuroGame {

std::shared_ptr<const ZZZ_StageExp> ProcessExp::Stage() const {
    return ZZZ_StageExp::GetData(stageID);
}

int ProcessExp::ExpFor(float expCount, int levelExp) {
    // The cast cuts the fraction: 2.5 times 101 is 252.5 and gives 252.
    return static_cast<int>(expCount * static_cast<float>(levelExp));
}

void ProcessExp::OpenStage(int value) {
    ProcessBase::OpenStage(value);
    auto stage = Stage();
    // A group of 0 or less leaves finaldrops untouched.
    if (stage && static_cast<int>(stage->DropGroupID) > 0)
        finaldrops = std::make_shared<ItemObjList>(ItemModule::GetDrops(stage->DropGroupID, 0));
}

void ProcessExp::InRoom(host::Object *roomObject) {
    ProcessBase::InRoom(roomObject);
    RoomFight *room = roomObject->AddComponent<RoomFight>();
    auto stage = Stage();
    if (!stage)
        return;
    current_room_ID = stage->RoomID;
    auto row = ZZZ_RoomData::GetData(current_room_ID);
    if (!row)
        return;
    // The fight is set up before the drops because its returned count is passed to Part below.
    const int count = SetUpFightRoom(room, *row, 0);
    HerosModule *heroes = HerosModule::Instance();
    // Without the heroes module the level counts as 1. A missing level row makes the experience 0,
    // and then no drops are set.
    const int lv = heroes ? heroes->GetHeroLv(heroes->GetCurrentHero()) : 1;
    auto level = PhysiqueLevelData::GetData(lv);
    const int exp = ExpFor(stage->ExpCount, level ? static_cast<int>(level->Exp) : 0);
    if (exp >= 1)
        room->SetDrops(ItemObjTools::Part(ItemObjList{MakeItem(2, 0, exp)}, count));
}

void ProcessExp::ClearRoom() {
    ProcessBase::ClearRoom();
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BOSS_DEAD});
    CompleteStage();
    auto stage = Stage();
    // Copied now, so the delayed callback needs neither this object nor the stage row.
    const std::string name = stage ? stage->StageName : std::string();
    // Portal -1: the player stays in the room, where the reward's chest comes out, and leaves by the door.
    StartTimedResult(ResultDelay, [name] {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RESULT, true, -1, name});
    });
}

// The argument is ignored: every way out leads to HomePortal.
void ProcessExp::OutRoom(int) {
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Normal, HomePortal);
}

} // namespace NuroGame
