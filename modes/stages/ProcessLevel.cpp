#include "modes/stages/ProcessLevel.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "core/video/SubtitleUnit.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "host/render/Sprite.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "host/video/VideoPlayer.h"
#include "modes/logic/LogicModule.h"
#include "modes/results/ResultLogic.h"
#include "modes/rooms/RoomFight.h"
#include "modes/video/VideoConfig.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/maps/ZZZ_PortalData.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/texts/Subtitle2Data.h"
#include "tables/rows/windows/FrameTolvekData.h"

namespace NuroGame {

namespace {

void Record(const std::vector<int> &record) {
    ServerLogModule::Instance()->PushRecord(record);
}

// The first-start funnel counts the three rooms of the first stage.
int FunnelStep(int roomID) {
    switch (roomID) {
    case 10101:
        return 14;
    case 10102:
        return 15;
    case 10103:
        return 16;
    default:
        return 0;
    }
}

bool VideoWindowUp() {
    host::World *world = host::World::Current();
    return world && world->FindObjectOfType<VideoConfig>();
}

} // namespace

std::shared_ptr<const ZZZ_StageNewData> ProcessLevel::Stage() const {
    return ZZZ_StageNewData::GetData(stageID);
}

void ProcessLevel::OpenStage(int value) {
    Record({1, 19});
    ProcessBase::OpenStage(value);
    AnalyticsModule *analytics = AnalyticsModule::Instance();
    analytics->StartStage(value);
    analytics->Event("multi_" + std::to_string(LevelModule::Instance()->Levelmultiple()), value);
    // Rolled now, so the reward is fixed before the first room is even built.
    auto stage = Stage();
    if (stage && static_cast<int>(stage->DropGroupID) > 0)
        finaldrops = std::make_shared<ItemObjList>(ItemModule::GetDrops(stage->DropGroupID, stage->DropWeaponLevel));
}

void ProcessLevel::InRoom(host::Object *roomObject) {
    ProcessBase::InRoom(roomObject);
    RoomFight *room = roomObject->AddComponent<RoomFight>();
    auto stage = Stage();
    if (!stage)
        return;
    if (roomIndex < 0 || roomIndex >= static_cast<int>(stage->RoomIDArray.size())) {
        DebugTool::LogError("Stage:" + std::to_string(stageID) + " 没有第" + std::to_string(roomIndex) + "个房间");
        return;
    }
    const int roomID = stage->RoomIDArray[roomIndex];
    if (int step = FunnelStep(roomID); step > 0)
        AnalyticsModule::Instance()->Step(true, AnalyticsModule::FirstLoginProcess, step);
    current_room_ID = roomID;
    auto row = ZZZ_RoomData::GetData(roomID);
    if (!row)
        return;
    LevelModule *level = LevelModule::Instance();
    // A stage already passed is fought with the replay offset.
    const int offset = level && stageID <= level->Maxpassed() ? ConfigInGame::lowlevel : 0;
    const int count = SetUpFightRoom(room, *row, offset);
    if (roomIndex == LastRoom)
        PrefetchStageEnd();
    if (static_cast<int>(row->DropGroupID) > 0)
        room->SetDrops(ItemObjTools::Part(ItemModule::GetDrops(row->DropGroupID, stage->DropWeaponLevel), count));
}

void ProcessLevel::ClearRoom() {
    if (roomIndex < LastRoom) {
        NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{true});
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_ROOM_CLEAR});
    } else {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BOSS_DEAD});
        CompleteStage();
    }
}

void ProcessLevel::OutRoom(int door) {
    ProcessBase::OutRoom(door);
    // The door is not asked: every exit of rooms 0 and 1 leads on, the last room's leads home.
    if (roomIndex < LastRoom) {
        ++roomIndex;
        LoadScene(RoomScene);
        return;
    }
    Record({2, 11});
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Normal, 0);
}

void ProcessLevel::PrefetchStageEnd() const {
    PrefetchBossDeath();
    // The first clear of the first stage plays the story video the moment the boss falls.
    if (DataModule *data = DataModule::Instance(); stageID == 1 && data && !data->V1())
        host::VideoPlayer::PrefetchSlides(SecondVideo);
    // The result window opens after its delay and the road home follows it.
    ToolsInGame::PrefetchFrame(Tools::FRAME_ID_RESULT);
    // Its grade picture is chosen by the fight: all of them are small.
    for (int grade = 0; grade <= ResultLogic::MaxGrade; ++grade)
        host::Sprite::Prefetch(ResultLogic::ScoreSprite(grade));
    if (auto home = ZZZ_PortalData::GetData(0))
        PrefetchRoomTheme(home->RoomID);
}

void ProcessLevel::CompleteStage() {
    AnalyticsModule::Instance()->EndStage(true);
    {
        // The pass and its reward are one committed step of the local store (the reward through the profile's
        // journal of unsent values), so a kill between them keeps both or neither; the reward reaches the
        // server at the latest at the next login.
        host::KeyValueStore::Batch together(host::KeyValueStore::Default());
        ProcessBase::CompleteStage();
        if (LevelModule *level = LevelModule::Instance(); level->Maxpassed() < stageID) {
            level->SetMaxpassed(stageID);
            AnalyticsModule::Instance()->Event(AnalyticsModule::TopStage, stageID);
        }
        together.Commit();
    }
    auto stage = Stage();
    const std::string name = stage ? stage->StageName : std::string();
    DataModule *data = DataModule::Instance();
    // The video asked for first: the result, due 3.5 s on, then knows whether to wait for its end.
    if (stageID == 1 && data && !data->V1() && PlaySecondVideo()) {
        data->SetV1(true);
        data->PushEvent(REvent::video, 1);
    }
    StartTimedResult(ResultDelay, [this, name] { ShowResultAfterVideo(name); });
}

void ProcessLevel::ShowResultAfterVideo(const std::string &name) {
    // A video window that went without its end notice (its scene was left) holds nothing up.
    videoPlaying = videoPlaying && VideoWindowUp();
    if (videoPlaying) {
        StartTimedResult(VideoPoll, [this, name] { ShowResultAfterVideo(name); });
        return;
    }
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RESULT, true, -1, name});
    LogicModule::RemoveRoguelikeData();
}

bool ProcessLevel::PlaySecondVideo() {
    Record({2, 10});
    if (!listeningToVideo) {
        NoticeUI::RegisterNotice(NoticeID::PLAY_VIDEO_OVER, NoticeCall::Of<&ProcessLevel::HandleVideoOver>(this));
        listeningToVideo = true;
    }
    videoPlaying = true;
    NoticeUI::Broadcast(NoticeID::PLAY_VIDEO,
                        Args{std::string(SecondVideo), SubtitleUnit::FromTable<Subtitle2Data>(), 1});
    // A scene without a video root shows nothing, and a root that cannot build its window ends the video at
    // once: either way the story was not seen, and the flag stays for the next first clear.
    videoPlaying = videoPlaying && VideoWindowUp();
    if (!videoPlaying)
        StopListeningToVideo();
    return videoPlaying;
}

void ProcessLevel::HandleVideoOver(NoticeID, Args *args) {
    if (ArgsTool::Get<std::string>(args, 0) != SecondVideo)
        return;
    videoPlaying = false;
    StopListeningToVideo();
}

void ProcessLevel::StopListeningToVideo() {
    if (!listeningToVideo)
        return;
    listeningToVideo = false;
    NoticeUI::UnRegisterNotice(NoticeID::PLAY_VIDEO_OVER, NoticeCall::Of<&ProcessLevel::HandleVideoOver>(this));
}

ProcessLevel::~ProcessLevel() {
    StopListeningToVideo();
}

} // namespace NuroGame
