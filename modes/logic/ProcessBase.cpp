/*
 * Provides the life cycle that the modes share and override in parts. Opening loads the room
 * scene, subscribes to scene changes and room notices, resets the fight records and starts the
 * stage. Each scene change then builds a room object for InRoom, and the notices drive the later
 * steps of the room. The stage-end reward is paid in two parts, amounts at completion and the rest
 * as a chest after the result window. Closing undoes the subscriptions, and the subscribed flag
 * makes a repeated close harmless. Helpers prepare enemy rosters and read pictures ahead.
 */
#include "modes/logic/ProcessBase.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/creature/HeroGrant.h"
#include "combat/enemies/EnimyModule.h"
#include "combat/fight/FightModule.h"
#include "core/cost/CostReason.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/items/ItemObjTools.h"
#include "host/loop/Time.h"
#include "host/render/Sprite.h"
#include "host/scene/Ahead.h"
#include "host/scene/Scene.h"
#include "host/scene/Templates.h"
#include "host/scene/World.h"
#include "modes/logic/LogicModule.h"
#include "modes/rooms/RoomBase.h"
#include "modes/rooms/RoomFight.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/windows/FrameTolvekData.h"

#include <cmath>

namespace NuroGame {

namespace {

constexpr NoticeID kRoomNotices[] = {NoticeID::ACTIVE_ROOM, NoticeID::CLEAR_ROOM, NoticeID::FINISH_ROOM,
                                     NoticeID::CLOSE_RESULT};

} // namespace

// The derived part is already destroyed here, so only the base close can run; clean-up in an
// override of CloseStage needs an explicit close beforehand.
ProcessBase::~ProcessBase() {
    // A controller dropped without its CloseStage must not leave the bus or the scene manager pointing at it.
    if (subscribed)
        ProcessBase::CloseStage();
}

void ProcessBase::PrefetchRoomTheme(int roomID) {
    auto room = ZZZ_RoomData::GetData(roomID);
    if (!room)
        return;
    // The map is read in a quiet frame, and the pictures of its ground go before the rest of the theme.
    const int themeID = room->ThemeID, mapID = room->MapID;
    // The two ids are copied into the task because it runs later, when the row looked up here is
    // out of scope.
    host::Ahead::Add("room " + std::to_string(roomID), [themeID, mapID] {
        RoomBase::PrefetchMap(themeID, mapID);
        PrefetchTheme(themeID);
    });
}

void ProcessBase::PrefetchTheme(int themeID) {
    auto theme = ZZZ_ThemeData::GetData(themeID);
    if (theme && !theme->Fold.empty())
        host::Sprite::PrefetchFolder(theme->Fold);
}

void ProcessBase::PrefetchBossDeath() {
    for (int frameID : {Tools::FRAME_ID_BOSS_DEAD, Tools::FRAME_ID_GETSKILLTITLE})
        ToolsInGame::PrefetchFrame(frameID);
}

void ProcessBase::LoadScene(const std::string &name) {
    host::World *world = host::World::Current();
    if (!world)
        return;
    host::SceneManager &scenes = world->Scenes();
    if (!scenes.IsRegistered(name) && !host::Templates::Exists("scenes/" + name))
        scenes.Register(name, [] {});
    scenes.LoadScene(name);
}

float ProcessBase::RealTime() {
    return static_cast<float>(host::Time::RealtimeSinceStartup());
}

void ProcessBase::OpenStage(int value) {
    stageID = value;
    if (LevelModule *level = LevelModule::Instance())
        level->SetCurrentRoom(0);
    // The load takes effect at the end of the frame, so the listener added below is still in time
    // to see this change and build the first room.
    LoadScene(RoomScene);
    if (host::World *world = host::World::Current()) {
        // The listener may outlive this controller inside one scene change: it checks before it calls.
        std::weak_ptr<ProcessBase> self = weak_from_this();
        sceneListener = world->Scenes().AddActiveSceneChanged([self](const std::string &from, const std::string &to) {
            if (auto process = self.lock())
                process->ChangeScene(from, to);
        });
    }
    // These registrations hold a plain pointer to this controller, unlike the weak one above, so
    // they must be removed before it dies.
    for (NoticeID id : kRoomNotices)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&ProcessBase::HandleNotice>(this));
    subscribed = true;
    // The reset precedes StartStage, which writes the start time into the same records.
    FightModule::Instance()->Reset();
    StartStage();
}

void ProcessBase::StartStage() {
    FightModule::Instance()->SetRecord("start", RealTime());
}

void ProcessBase::ChangeScene(const std::string &, const std::string &) {
    auto keep = shared_from_this(); // InRoom may switch mode, which drops this controller
    host::Object *room = RoomBase::CreateRoomObject();
    if (!room) {
        DebugTool::LogError("房间模板没有载入 stage:" + std::to_string(stageID));
        return;
    }
    InRoom(room);
}

void ProcessBase::HandleNotice(NoticeID id, Args *args) {
    auto keep = shared_from_this(); // OutRoom may switch mode, which drops this controller
    switch (id) {
    case NoticeID::ACTIVE_ROOM:
        ActiveRoom();
        break;
    case NoticeID::CLEAR_ROOM:
        ClearRoom();
        break;
    case NoticeID::FINISH_ROOM:
        // The first argument is the door the player left through; a notice without arguments
        // counts as door 0.
        OutRoom(ArgsTool::Count(args) > 0 ? ArgsTool::Get<int>(args, 0, 0) : 0);
        break;
    case NoticeID::CLOSE_RESULT:
        CloseResult();
        break;
    default:
        break;
    }
}

void ProcessBase::InRoom(host::Object *) {}

void ProcessBase::OutRoom(int) {
    // From here RoomID() logs and answers -1 until a mode sets the id of its next room.
    current_room_ID = -1;
}

void ProcessBase::CompleteStage() {
    // Recorded before the reward test, so a mode without a reward still gets its finish time.
    FightModule::Instance()->SetRecord("finish", RealTime());
    if (!finaldrops)
        return;
    // Only these item types are paid now. With drops of types 1, 101 and 103, type 1 is granted
    // here and the other two wait for CloseResult.
    ItemObjList amounts = ItemObjTools::SplitItems(finaldrops.get(), {1, 2, 0, 3});
    if (amounts.empty())
        return;
    HeroGrant::Grant(amounts, CostReason::Dr);
    FightModule::Instance()->RecordPickupItemList(amounts);
}

void ProcessBase::CloseResult() {
    if (!finaldrops)
        return;
    // Weapons and materials wait in a chest in the last room; the amounts were paid at completion.
    ItemObjList chest = ItemObjTools::SplitItems(finaldrops.get(), {101, 103});
    if (chest.empty())
        return;
    NoticeUI::Broadcast(NoticeID::SHOW_BOX, Args{1, chest});
}

void ProcessBase::CloseStage() {
    if (!subscribed)
        return;
    // Cleared before the removals, so a second close, including the one from the destructor,
    // returns at once.
    subscribed = false;
    if (host::World *world = host::World::Current(); world && sceneListener)
        world->Scenes().RemoveActiveSceneChanged(sceneListener);
    sceneListener = 0;
    // Must name the same method and object as the registration in OpenStage, since that pair
    // identifies the entry to remove.
    for (NoticeID id : kRoomNotices)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&ProcessBase::HandleNotice>(this));
}

int ProcessBase::SetUpFightRoom(RoomFight *room, const ZZZ_RoomData &row, int deltalv) {
    room->InitRoom(row.ThemeID, row.MapID, row.TitleID, row.TransformID, 0);
    // A row without a roster leaves the room initialised but never calls SetEnimies.
    if (static_cast<int>(row.EnimyID) <= 0)
        return 0;
    EnimyWaves waves;
    // Level -1 keeps the roster's own levels, day index 0 is passed on, and the star scaling is
    // off; only the offset changes the levels.
    const int count = PrepareEnimies(row.EnimyID, deltalv, waves, -1, 0, false);
    room->SetEnimies(count, waves);
    return count;
}

int ProcessBase::PrepareEnimies(int enimyID, int deltalv, EnimyWaves &waves, int lv, int dayindex, bool considerstar) {
    waves.clear();
    EnimyModule *enimies = EnimyModule::Instance();
    std::optional<EnimyWaves> roster = enimies ? enimies->GetEnimies(enimyID) : std::nullopt;
    if (!roster)
        return 0;
    waves = std::move(*roster);
    LevelModule *level = LevelModule::Instance();
    // Without the level module the star counts as 1.
    const int star = level ? level->LevelStar() : 1;
    int total = 0;
    for (auto &wave : waves) {
        for (EnimyStruct &entry : wave) {
            // A positive lv replaces the roster's level, and the offset is added afterwards in
            // both cases. A roster level of 5 with lv 10 and offset 2 gives 12; with lv -1 it
            // gives 7.
            if (lv > 0)
                entry.lv = lv;
            // The day's creature is settled first, and its id is what the random choice then works
            // on.
            entry.creatureID =
                ToolsInGame::TestCreatureIDRandom(ToolsInGame::TestCreatureIDDay(entry.creatureID, dayindex));
            if (considerstar) {
                // Rounds up: 3 enemies at a scale of 1.5 make 4.5 and so 5, and a small positive
                // scale still leaves at least one. A missing row keeps the number.
                if (auto row = A_StarPhysicsData::GetData(ToolsInGame::GetStarPhysicsID(star, entry.physiqueIndex)))
                    entry.num = static_cast<int>(std::ceil(entry.num * static_cast<float>(row->NumScale)));
            }
            entry.lv += deltalv;
            // Added after the scaling, so the returned count matches the numbers in the waves.
            total += entry.num;
        }
    }
    return total;
}

int ProcessBase::RoomID() const {
    if (current_room_ID == -1) {
        DebugTool::LogError("Stage:" + std::to_string(stageID) + "房间暂未初始化完成");
        return -1;
    }
    return current_room_ID;
}

void ProcessBase::StartTimedResult(float seconds, std::function<void()> action) {
    // Passing a shared pointer keeps this controller alive through the wait. Without a LogicModule
    // nothing is scheduled and the action is dropped.
    if (LogicModule *logic = LogicModule::Instance())
        logic->StartTimedResult(shared_from_this(), seconds, std::move(action));
}

} // namespace NuroGame
