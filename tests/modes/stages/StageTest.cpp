#include "../logic/ModeFixture.h"

#include "core/config/ConfigInGame.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "core/video/SubtitleUnit.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/HerosModule.h"
#include "host/loop/Time.h"
#include "host/render/Sprite.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"
#include "modes/stages/ProcessLevel.h"
#include "modes/video/VideoConfig.h"
#include "modes/video/VideoRoot.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/fire/SkillData.h"

using namespace modetest;

namespace {

class StageTest : public ModeTest {
protected:
    ProcessLevel *Stage() { return dynamic_cast<ProcessLevel *>(Logic().Process()); }
    // Clears the room on screen and walks out of it, then lets the next scene load.
    void ClearAndLeave() {
        Send(NoticeID::CLEAR_ROOM);
        Send(NoticeID::FINISH_ROOM, Args{1});
        Step();
    }
    // All three rooms, ending with the last one cleared.
    void PlayThrough(int stage) {
        Enter(ProcessType::Level, stage);
        ClearAndLeave();
        ClearAndLeave();
        Send(NoticeID::CLEAR_ROOM);
    }
    bool ResultShown() const {
        for (int id : probe.Frames())
            if (id == Tools::FRAME_ID_RESULT)
                return true;
        return false;
    }
    // The windows the stage itself opened (the rooms add their transition, fight tips and title cards).
    std::vector<int> StageFrames() const {
        std::vector<int> out;
        for (int id : probe.Frames())
            if (id != Tools::FRAME_ID_Transform && id != Tools::FRAME_ID_FightTips && id != Tools::FRAME_ID_ANALYSIS)
                out.push_back(id);
        return out;
    }
};

TEST_F(StageTest, OpeningAStageLogsReportsAndRollsTheRewardBeforeTheFirstRoom) {
    Level().SetLevelmultiple(3);
    Logic().EnterNext(ProcessType::Level, 7);
    ASSERT_NE(Stage(), nullptr);
    ASSERT_FALSE(ClientLog().empty());
    EXPECT_EQ(ClientLog()[0], "[1-19]");
    EXPECT_EQ(Events(), (std::vector<std::string>{"start:7", "multi_3=7"}));
    ASSERT_NE(Stage()->finaldrops, nullptr);
    ItemObjList &reward = *Stage()->finaldrops;
    ASSERT_EQ(reward.size(), 4u);
    EXPECT_EQ(*reward[0], ItemObj(0, 0, 3));
    EXPECT_EQ(*reward[1], ItemObj(1, 0, 40));
    EXPECT_EQ(*reward[2], ItemObj(103, 5001, 1));
    EXPECT_EQ(RoomsBuilt(), 0);

    Step();
    ASSERT_EQ(RoomsBuilt(), 1);
    EXPECT_EQ(Inits()[0], (RoomInit{4, 171, 0, 0}));
    ASSERT_NE(FightRoom(), nullptr) << "a stage room fights";
    EXPECT_EQ(Logic().RoomID(), 10701);
    ASSERT_EQ(EnimyCounts(), (std::vector<int>{4}));
    ASSERT_EQ(RoomDrops().size(), 1u);
    int gold = 0;
    for (const auto &[order, items] : RoomDrops()[0])
        for (const ItemObjPtr &item : items)
            gold += item->itemType == 1 ? item->itemValue : 0;
    EXPECT_EQ(gold, 12);
}

TEST_F(StageTest, ThreeRoomsEachAFreshSceneThenTheRewardOnceAndTheResultAfterThreeAndAHalfSeconds) {
    Logic().SetReliveTime(1);
    Enter(ProcessType::Level, 7);
    EXPECT_EQ(Logic().ReliveTime(), 2);

    const size_t doorsOpenedByRooms = probe.Of(NoticeID::DOOR_EVENT).size();
    Send(NoticeID::CLEAR_ROOM);
    EXPECT_EQ(probe.Of(NoticeID::DOOR_EVENT).size(), doorsOpenedByRooms + 1);
    EXPECT_EQ(StageFrames(), (std::vector<int>{Tools::FRAME_ID_ROOM_CLEAR}));
    Send(NoticeID::FINISH_ROOM, Args{2});
    EXPECT_EQ(Stage()->roomIndex, 1);
    EXPECT_EQ(RoomsBuilt(), 1); // the next room waits for its scene
    Step();
    ASSERT_EQ(RoomsBuilt(), 2);
    EXPECT_EQ(Inits()[1].map, 172);
    EXPECT_EQ(EnimyCounts().size(), 1u); // room 10702 has no roster
    ClearAndLeave();
    ASSERT_EQ(RoomsBuilt(), 3);
    EXPECT_EQ(Logic().RoomID(), 10703);
    EXPECT_EQ(Data().Gold(), 0);

    const size_t doorsBeforeLastClear = probe.Of(NoticeID::DOOR_EVENT).size();
    Send(NoticeID::CLEAR_ROOM);
    EXPECT_EQ(StageFrames().back(), Tools::FRAME_ID_BOSS_DEAD);
    EXPECT_EQ(probe.Of(NoticeID::DOOR_EVENT).size(), doorsBeforeLastClear); // the last room opens no doors
    EXPECT_EQ(Data().Gold(), 40);
    EXPECT_EQ(Data().Diamond(), 3);
    EXPECT_TRUE(Fight().HasRecord("finish"));
    EXPECT_EQ(Events().back(), "topstage=7");

    StepSeconds(3.4);
    EXPECT_FALSE(ResultShown());
    StepSeconds(0.2);
    ASSERT_TRUE(ResultShown());
    const Heard *result = probe.Of(NoticeID::ADD_FRAME).back();
    EXPECT_EQ(ArgsTool::Get<int>(&result->args, 0), Tools::FRAME_ID_RESULT);
    EXPECT_TRUE(ArgsTool::Get<bool>(&result->args, 1));
    EXPECT_EQ(ArgsTool::Get<int>(&result->args, 2), 0 - 1);
    EXPECT_EQ(ArgsTool::Get<std::string>(&result->args, 3), "stage_name_7");
    // The saved run goes with the result.
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikeReliveTime));

    // Staying in the room: weapons and materials in one chest; the amounts are not paid twice.
    Send(NoticeID::CLOSE_RESULT);
    auto boxes = probe.Of(NoticeID::SHOW_BOX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<ItemObjList>(&boxes[0]->args, 1).size(), 2u);
    EXPECT_EQ(Data().Gold(), 40);

    Send(NoticeID::FINISH_ROOM, Args{0});
    EXPECT_EQ(ClientLog().back(), "[2-11]");
    EXPECT_EQ(Logic().PType(), ProcessType::Normal);
    EXPECT_EQ(Logic().Value(), 0);
    Step();
    EXPECT_EQ(Inits().back(), (RoomInit{1, 11, 0, 0}));
    EXPECT_EQ(Data().Gold(), 40);
}

TEST_F(StageTest, TheResultWaitsWhileTheGameIsPausedAndOutlivesTheMode) {
    PlayThrough(7);
    host::Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_FALSE(ResultShown());
    host::Time::SetTimeScale(1);
    // Going home before the result does not cancel it.
    Logic().EnterNext(ProcessType::Normal, 0);
    StepSeconds(3.6);
    EXPECT_TRUE(ResultShown());
}

TEST_F(StageTest, LeavingARoomDoesNotAskWhetherItWasCleared) {
    Enter(ProcessType::Level, 7);
    Send(NoticeID::FINISH_ROOM, Args{4});
    Step();
    EXPECT_EQ(Logic().RoomID(), 10702);
    EXPECT_TRUE(StageFrames().empty());
}

TEST_F(StageTest, HighestPassedStageOnlyGrows) {
    struct Case {
        int before, stage, after;
        bool reported;
    };
    for (const Case &c : {Case{6, 7, 7, true}, Case{7, 3, 7, false}}) {
        Level().SetMaxpassed(c.before);
        AnalyticsFacade::Clear();
        PlayThrough(c.stage);
        EXPECT_EQ(Level().Maxpassed(), c.after);
        EXPECT_EQ(Sent("topstage=" + std::to_string(c.stage)), c.reported);
    }
}

TEST_F(StageTest, AReplayedStageFightsWithTheReplayLevelOffset) {
    const int saved = ConfigInGame::lowlevel;
    ConfigInGame::lowlevel = -1; // the shipped offset is 0, which would hide the rule
    Enter(ProcessType::Level, 3);
    ASSERT_EQ(LastWaves().size(), 2u);
    EXPECT_EQ(LastWaves()[0][0].lv, 4); // not passed yet
    Level().SetMaxpassed(7);
    Enter(ProcessType::Level, 3);
    EXPECT_EQ(LastWaves()[0][0].lv, 3);
    EXPECT_EQ(LastWaves()[1][0].lv, 1);
    ConfigInGame::lowlevel = saved;
}

TEST_F(StageTest, TheFirstClearOfStageOnePlaysTheSecondStoryOnce) {
    // The first session's funnel has reached the first stage.
    Funnel(AnalyticsModule::FirstLoginProcess, 13);
    PlayThrough(1);
    EXPECT_EQ(Events()[2], "FirstLoginProcess14");
    EXPECT_TRUE(Sent("FirstLoginProcess15"));
    EXPECT_TRUE(Sent("FirstLoginProcess16"));
    auto videos = probe.Of(NoticeID::PLAY_VIDEO);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<std::string>(&videos[0]->args, 0), "Videos/video2");
    auto lines = ArgsTool::Get<std::vector<SubtitleUnit>>(&videos[0]->args, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "sub_a");
    EXPECT_EQ(lines[1].start, 4.5f);
    EXPECT_EQ(ArgsTool::Get<int>(&videos[0]->args, 2), 1);
    EXPECT_TRUE(Data().V1());
    EXPECT_TRUE(Logged("[2-10]"));

    // The stage scene's video root shows it; the result waits for its end, here the skip button.
    host::World *world = host::World::Current();
    VideoConfig *video = world->FindObjectOfType<VideoConfig>();
    ASSERT_NE(video, nullptr) << "the video window is on screen";
    ASSERT_TRUE(Stage()->VideoPlaying());
    StepSeconds(5);
    EXPECT_FALSE(ResultShown()) << "no result over the story";
    video->Skip();
    StepSeconds(0.2);
    EXPECT_FALSE(Stage()->VideoPlaying());
    EXPECT_TRUE(ResultShown());

    Send(NoticeID::FINISH_ROOM);
    PlayThrough(1);
    EXPECT_EQ(probe.Of(NoticeID::PLAY_VIDEO).size(), 1u);
}

namespace {
// Decodes whatever is queued, as the renderer does a slice a frame.
void ReadQueued() {
    for (int i = 0; i < 1000 && host::Sprite::PrefetchQueued() > 0; ++i)
        host::Sprite::PrefetchStep(1 << 22);
}
// Whether a picture is read already: asking for it ahead then queues nothing (a picture not read yet is queued).
bool AlreadyRead(const std::string &path) {
    const size_t before = host::Sprite::PrefetchQueued();
    host::Sprite::Prefetch(path);
    return host::Sprite::PrefetchQueued() == before;
}
} // namespace

// A room's bars and title open once its transition has played, with the hero's portrait, skill icons and fire
// icons on them: all of it is read during the transition, not in the frame they open.
TEST_F(StageTest, ARoomReadsAheadWhatItsBarsAndTitleShow) {
    host::Sprite::ClearCache();
    Enter(ProcessType::Level, 1);
    // The hero's own: its portrait and the banner of the first skill it gains.
    const int hero = HerosModule::Instance()->GetCurrentHero();
    const std::vector<int> skills = HeroUpgradeModule::Instance()->GetSkills(hero);
    ASSERT_FALSE(skills.empty());
    const std::vector<std::string> pictures{"Images/ui/banner", "Images/skills/0", CreatureData::GetData(hero)->Icon,
                                            SkillData::GetData(skills.front())->Icon};
    for (const auto &path : pictures)
        ASSERT_TRUE(host::Resources::Find(path, {".png"})) << path;
    EXPECT_GT(host::Sprite::PrefetchQueued(), 0u);
    ReadQueued();
    for (const auto &path : pictures)
        EXPECT_TRUE(AlreadyRead(path)) << path;
}

// The first fight explains the attack a second after the room wakes: the explanation's pages are read in that
// second, not in the frame the explanation opens.
TEST_F(StageTest, TheAttackLessonsPagesAreReadDuringItsDelay) {
    host::Sprite::ClearCache();
    Enter(ProcessType::Level, 1);
    ReadQueued();
    ASSERT_FALSE(AlreadyRead("Images/tutorial/attack1")) << "not read with the room";
    host::Sprite::ClearCache(); // asking above queued it
    Send(NoticeID::ACTIVE_ROOM);
    EXPECT_GT(host::Sprite::PrefetchQueued(), 0u);
    ReadQueued();
    EXPECT_TRUE(AlreadyRead("Images/tutorial/attack2"));
}

// The moment the boss falls opens its announcement and, on the first clear of stage one, the story video, and the
// result and the road home follow: their pictures are queued when the boss room starts, so they are read in the
// quiet frames of its fight and the fall itself reads nothing. The rooms before it queue none of them.
TEST_F(StageTest, TheBossRoomReadsAheadThePicturesOfWhatItsFallOpens) {
    // The banner's armature picture and the story's slides (the art is made by the build).
    const std::vector<std::string> pictures{"Images/ui/box/glow", "Image/Theme/town/select", "Image/Theme/crypt/select",
                                            "Images/ui/title/bg"};
    for (const auto &path : pictures)
        ASSERT_TRUE(host::Resources::Find(path, {".png"})) << path;
    host::Sprite::ClearCache();
    Enter(ProcessType::Level, 1);
    ReadQueued();
    ClearAndLeave();
    ASSERT_EQ(Stage()->roomIndex, 1);
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 0u);
    ClearAndLeave();
    ASSERT_EQ(Stage()->roomIndex, ProcessLevel::LastRoom);
    EXPECT_GT(host::Sprite::PrefetchQueued(), 0u);

    ReadQueued();
    for (const auto &path : pictures)
        EXPECT_TRUE(AlreadyRead(path)) << path;
    Send(NoticeID::CLEAR_ROOM);
    ASSERT_EQ(StageFrames().back(), Tools::FRAME_ID_BOSS_DEAD);
    ASSERT_TRUE(Stage()->VideoPlaying());
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 0u) << "the fall found everything read";
}

// Where nothing can show the video (no video root in the scene, or its window cannot be built), the story is
// not counted as seen, and the result comes at its usual time.
TEST_F(StageTest, AnUnshownSecondStoryIsNotCountedSeenAndHoldsNoResult) {
    Enter(ProcessType::Level, 1);
    ClearAndLeave();
    ClearAndLeave();
    host::World *world = host::World::Current();
    for (VideoRoot *root : world->FindObjectsOfType<VideoRoot>())
        host::Object::DestroyImmediate(root->GetObject());
    Send(NoticeID::CLEAR_ROOM);
    EXPECT_EQ(probe.Of(NoticeID::PLAY_VIDEO).size(), 1u) << "asked for";
    EXPECT_FALSE(Data().V1());
    EXPECT_FALSE(Stage()->VideoPlaying());
    StepSeconds(3.6);
    EXPECT_TRUE(ResultShown());
}

// A video window that goes without its end notice (its scene was left under it) does not hold the result.
TEST_F(StageTest, AVideoWindowGoneWithoutItsEndReleasesTheResult) {
    PlayThrough(1);
    host::World *world = host::World::Current();
    VideoConfig *video = world->FindObjectOfType<VideoConfig>();
    ASSERT_NE(video, nullptr);
    host::Object::DestroyImmediate(video->GetObject());
    StepSeconds(3.8);
    EXPECT_TRUE(ResultShown());
}

TEST_F(StageTest, DifficultyStarsClampToTheirRanges) {
    struct Case {
        int max, star, storedMax, storedStar;
    };
    for (const Case &c : {Case{6, 9, 6, 6}, Case{20, 3, 15, 3}, Case{6, 0, 6, 1}, Case{0, 1, 1, 1}}) {
        Level().SetLevelStarMax(c.max);
        Level().SetLevelStar(c.star);
        EXPECT_EQ(Level().LevelStarMax(), c.storedMax) << c.max;
        EXPECT_EQ(Level().LevelStar(), c.storedStar) << c.star;
        EXPECT_EQ(Data().LevelStarMax(), c.storedMax);
    }
}

TEST_F(StageTest, DropWeaponLevelFollowsTheHighestPassedStage) {
    for (auto [passed, level] : std::vector<std::pair<int, int>>{{0, 1}, {7, 5}, {3, 2}, {99, 1}}) {
        Level().SetMaxpassed(passed);
        EXPECT_EQ(Level().DropWeaponLevel(), level) << passed;
    }
}

TEST_F(StageTest, ProgressLivesInTheLocalStoreAcrossTheRegistry) {
    EXPECT_EQ(Level().Levelmultiple(), 1);
    Level().SetMaxpassed(4);
    Level().SetMaxscrolled(3);
    Level().SetLastscrolled(2);
    Level().SetLevelmultiple(5);
    Level().SetCurrentLevel(9);
    RootModule::DestroyInstance();
    EXPECT_EQ(Level().Maxpassed(), 4);
    EXPECT_EQ(Level().Maxscrolled(), 3);
    EXPECT_EQ(Level().Lastscrolled(), 2);
    EXPECT_EQ(Level().Levelmultiple(), 5);
    EXPECT_EQ(Level().CurrentLevel(), 0);
}

} // namespace
