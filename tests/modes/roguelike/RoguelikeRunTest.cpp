/*
 * Plays roguelike runs on a small set of fixture tables, driving them with the same notices the
 * game sends and reading the state of the run, the save and the result queue. Opening a run goes
 * through LogicModule, which builds the process and its first room; FINISH_ROOM with a door number
 * then moves between rooms, and CLEAR_ROOM unlocks a fighting room. The fixture records the
 * windows that are announced and the passes, and steps a few frames after a notice so that the
 * next room is built before it is examined. Rooms and heroes are replaced on the way, so tests
 * look them up again after a move. The layout and time helpers are tested without a run.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/weapons/BagModule.h"
#include "host/net/Http.h"
#include "host/render/Sprite.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "modes/logic/LogicModule.h"
#include "modes/results/ResultModule.h"
#include "modes/roguelike/ProcessRoguelike.h"
#include "modes/rooms/RoomRoguelike.h"
#include "online/sdk/AnalyticsFacade.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/rows/creatures/Roguelike_RandomEnimyData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/equipment/A_LevelStarData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_RandomMapID.h"
#include "tables/rows/roguelike/Roguelike_FloorPointData.h"
#include "tables/rows/roguelike/Roguelike_RandomRoomGroup.h"
#include "tables/rows/roguelike/Roguelike_RandomTaskID.h"
#include "tables/rows/roguelike/Roguelike_RandomTransformID.h"
#include "tables/rows/roguelike/Roguelike_RoomGroupData.h"
#include "tables/rows/roguelike/Roguelike_TaskData.h"
#include "tables/rows/roguelike/Roguelike_TaskFloorData.h"
#include "tables/rows/weapons/Roguelike_WeaponRandomGroup.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace NuroGame;

namespace {

// Used both as the id of the task row and as the task given to EnterNext, and so also the id
// expected in the save.
constexpr int Task = 9;

// Task 9: two floors. Floor 0 is the layout a1b000-b2c0a0-c600b0 (start a, little b, boss c in a row through
// doors 1 and 3); floor 1 is a start, a super boss and its god room. Every room type draws one shipped map
// with all five birth points; the little room's roster 31 is one wave of one enemy; drops give gold only.
void WriteTables(const std::filesystem::path &root) {
    // The tables are only written here; the fixture's constructor is what puts this directory
    // among the resource roots.
    nurotest::TableAssets assets(root);
    auto map = [](int id, std::string path) {
        ZZZ_MapData m;
        m.mapID = id;
        m.Template = std::move(path);
        return m;
    };
    assets.Write(std::vector<ZZZ_MapData>{map(11, "Maps/maincity"), map(301, "Maps/rl_start_1"),
                                          map(303, "Maps/rl_little_1"), map(311, "Maps/rl_boss_1"),
                                          map(313, "Maps/rl_superboss_1"), map(315, "Maps/rl_god_1")});
    std::vector<ZZZ_RandomMapID> pools;
    for (auto [type, mapID] : std::vector<std::pair<int, int>>{{1, 301}, {2, 303}, {6, 311}, {7, 313}, {8, 315}}) {
        ZZZ_RandomMapID p;
        // The pool id is built from the room type: type 1 gives 19100 and type 6 gives 19600. With
        // one map id and a zero in the array, a room of that type has a single map to draw.
        p.randomMapID = 19000 + 100 * type;
        p.mapIDArray = {Xint(mapID), Xint(0)};
        pools.push_back(p);
    }
    assets.Write(pools);
    Roguelike_TaskData task;
    task.TaskID = Task;
    task.Name = "task_9";
    task.RandomTransformGroupID = 1;
    task.FloorNum = 2;
    // The two floors point at rows 1 and 2, whose themes are 2 and 3; the zero after them names no
    // floor.
    task.FloorPointArray = {Xint(1), Xint(2), Xint(0)};
    assets.Write(std::vector<Roguelike_TaskData>{task});
    auto point = [](int id, int theme, int title) {
        Roguelike_FloorPointData p;
        p.FloorPointID = id;
        p.NameKey = "point_" + std::to_string(id);
        p.ThemeID = theme;
        p.TitleID = title;
        return p;
    };
    assets.Write(std::vector<Roguelike_FloorPointData>{point(1, 2, 0), point(2, 3, 0)});
    auto floor = [](int index, int group) {
        Roguelike_TaskFloorData f;
        // Row ids count from 1 and floor indexes from 0, so index 0 becomes row 201 and index 1
        // becomes row 202.
        f.TaskFloorID = 200 + index + 1;
        f.FloorNum = 2;
        f.FloorIndex = index;
        f.RandomRoomGroupID = group;
        f.EnimyLv = 3;
        f.WeaponLvRandomGroupID = 1;
        f.BoxDrop = 71;
        f.BossDrop = 72;
        f.EnimyDrop = 73;
        f.RewardDrop = 74;
        return f;
    };
    assets.Write(std::vector<Roguelike_TaskFloorData>{floor(0, 1), floor(1, 2)});
    auto group = [](int id, int layout) {
        Roguelike_RandomRoomGroup g;
        g.RandomRoomGroupID = id;
        g.RoomGroupArray = {Xint(layout), Xint(0)};
        return g;
    };
    assets.Write(std::vector<Roguelike_RandomRoomGroup>{group(1, 1), group(2, 2)});
    auto layout = [](int id, std::string content) {
        Roguelike_RoomGroupData l;
        l.RoomGroupID = id;
        l.Content = std::move(content);
        return l;
    };
    // A room is written as its key, its type digit and four neighbours, one for each of doors 1 to
    // 4, with 0 for a wall. On floor 1 no door leads to room c: it is entered through door 0 from
    // the super boss room.
    assets.Write(
        std::vector<Roguelike_RoomGroupData>{layout(1, "a1b000-b2c0a0-c600b0"), layout(2, "a1b000-b700a0-c80000")});
    Roguelike_RandomTransformID transform;
    transform.randomMapID = 1;
    transform.transformIDArray = {Xint(1), Xint(0)};
    assets.Write(std::vector<Roguelike_RandomTransformID>{transform});
    Roguelike_WeaponRandomGroup weapons;
    weapons.WeaponRandomGroupID = 1;
    weapons.WeaponDropArray = {Xfloat(1.0f)};
    assets.Write(std::vector<Roguelike_WeaponRandomGroup>{weapons});
    std::vector<Roguelike_RandomEnimyData> enemyPools;
    // Enemy pools are keyed by 100 * theme + room type, so a little room (2) under theme 3 reads
    // pool 302. The loops cover the three fighting room types under both themes, and they all lead
    // to roster 31.
    for (int theme : {2, 3})
        for (int type : {2, 6, 7}) {
            Roguelike_RandomEnimyData e;
            e.randomMapID = 100 * theme + type;
            e.mapIDArray = {Xint(31), Xint(0)};
            enemyPools.push_back(e);
        }
    assets.Write(enemyPools);
    ZZZ_EnimyData enemy;
    enemy.enimyID = "31-1-1";
    // Has to equal the roster number in the pools above, or the fighting rooms would find no
    // enemy.
    enemy.roomTag = 31;
    enemy.indexTag = 1;
    enemy.CreatureID = 2001;
    enemy.Num = 1;
    enemy.Level = 1;
    enemy.PhysicsID = 1;
    enemy.BtName = "Bt/bt_melee";
    enemy.birthIndex = 5;
    assets.Write(std::vector<ZZZ_EnimyData>{enemy});
    std::vector<DropGroupNormalData> normal;
    std::vector<DropGroupSpecialData> special;
    // Groups 71 to 74 are the drops named by the floor rows, and 75 is the pass drop of the star
    // rows. The gold amounts all differ, so an amount tells which group it came from.
    for (auto [id, gold] : std::vector<std::pair<int, int>>{{71, 10}, {72, 20}, {73, 5}, {74, 30}, {75, 7}}) {
        DropGroupNormalData n;
        n.dropGroupID = id;
        // The array is filled to 15 entries before slot 1, the gold, is set; the zeros leave the
        // other slots without a reward.
        n.NormalArray.assign(15, Xint(0));
        n.NormalArray[1] = gold;
        normal.push_back(n);
        DropGroupSpecialData s;
        s.dropGroupID = id;
        special.push_back(s);
    }
    assets.Write(normal);
    assets.Write(special);
    std::vector<A_LevelStarData> stars;
    for (int s = 1; s <= 15; ++s) {
        A_LevelStarData row;
        row.StarIndex = s;
        row.StrongID = {Xint(0)};
        row.DropBoxValueScale = 1.0f;
        row.PassDropID = 75;
        // The dice count equals the star, which lets a test read from a reward which star's row
        // was used.
        row.DiceNum = s;
        stars.push_back(row);
    }
    assets.Write(stars);
    Roguelike_RandomTaskID level;
    level.randomMapID = 1;
    // Different scores for success, failure and pass, so a test can tell from the task score which
    // ending was counted.
    level.Success = 40;
    level.Fail = 15;
    level.Pass = 50;
    level.taskIDArray = {Xint(Task), Xint(0)};
    assets.Write(std::vector<Roguelike_RandomTaskID>{level});
}

class RoguelikeRunTest : public nurotest::HostTest {
public:
    // Created on first use and kept until the program ends, so the suite setup and every test's
    // constructor see the same directory.
    static nurotest::TempDir &Root() {
        static nurotest::TempDir root;
        return root;
    }

protected:
    static void SetUpTestSuite() { WriteTables(Root().Path()); }

    RoguelikeRunTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        host::Resources::ResetRoots();
        // The fixture directory goes ahead of the usual roots, which are kept behind it because
        // the map templates and other shipped assets still come from there.
        std::vector<std::filesystem::path> roots{Root().Path()};
        for (const auto &root : host::Resources::Roots())
            roots.push_back(root);
        host::Resources::SetRoots(roots);
        host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
        AnalyticsFacade::Clear();
        // A run needs a hero to place, so one is chosen before any test opens it.
        DataModule::Instance()->SetCurrentHero(6001);
        NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&RoguelikeRunTest::OnFrame>(this));
        NoticeUI::RegisterNotice(NoticeID::ROGUELIKE_PASSSUCCESS, NoticeCall::Of<&RoguelikeRunTest::OnPass>(this));
    }
    // The callbacks are built again from the same method and object, which is enough to match the
    // registered ones. They come off the bus before the modules are destroyed, so nothing
    // announced on the way down reaches this object.
    ~RoguelikeRunTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&RoguelikeRunTest::OnFrame>(this));
        NoticeUI::UnRegisterNotice(NoticeID::ROGUELIKE_PASSSUCCESS, NoticeCall::Of<&RoguelikeRunTest::OnPass>(this));
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Http::SetReachabilityOverride(std::nullopt);
        AnalyticsFacade::Clear();
        host::Resources::ResetRoots();
    }
    // Copies the arguments, since the sender's may end with the broadcast. A notice without
    // arguments is kept as an empty entry, which FrameIDs reports as -1.
    void OnFrame(NoticeID, Args *args) { frames.push_back(args ? *args : Args{}); }
    void OnPass(NoticeID, Args *) { ++passes; }

    // Null when no process is running or when it is not a roguelike run.
    ProcessRoguelike *Run() { return dynamic_cast<ProcessRoguelike *>(LogicModule::Instance()->Process()); }
    // Searches the world's root objects at each call. Passing a door replaces the room, so a
    // pointer kept from before a move must not be used after it.
    RoomRoguelike *Room() {
        for (host::Object *root : World().AllRoots())
            if (auto *room = root->GetComponent<RoomRoguelike>())
                return room;
        return nullptr;
    }
    void Open() {
        LogicModule::Instance()->EnterNext(ProcessType::Roguelike, Task);
        StepFrames(3);
    }
    // The arguments are taken by value, so the broadcast gets the address of a copy that lives
    // through the frames stepped afterwards.
    void Send(NoticeID id, Args args = {}) {
        NoticeUI::Broadcast(id, &args);
        StepFrames(3);
    }
    std::vector<int> FrameIDs() const {
        std::vector<int> ids;
        for (const Args &a : frames)
            ids.push_back(ArgsTool::Get<int>(&a, 0, -1));
        return ids;
    }
    // The end of the last world map window's walk.
    void WalkTheWorldMap() {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (ArgsTool::Get<int>(&*it, 0, -1) == Tools::FRAME_ID_WORLDMAP) {
                ProcessRoguelike::WorldMapWalked(ArgsTool::Get<int>(&*it, 1, 0));
                StepFrames(3);
                return;
            }
        FAIL() << "no world map";
    }

    std::vector<Args> frames;
    int passes = 0;
};

// Parsed door maps count from 0 while FINISH_ROOM and ArriveDoor count from 1. In b2c0a0 the
// neighbours c and a sit at indexes 0 and 2, which the hero uses as doors 1 and 3.
TEST(RoguelikeLayoutTest, TheLayoutTextGivesTheRoomsTheirTypesAndTheirNeighboursByDoor) {
    RoguelikeRoomMap rooms = ProcessRoguelike::ParseLayout("a1b000-b2c0a0-c600b0");
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms.begin()->first, 'a') << "layout order is kept";
    struct Case {
        char room;
        RoomType type;
        std::map<int, char> doors;
    };
    for (const Case &c : {Case{'a', RoomType::Start, {{0, 'b'}, {1, '0'}, {2, '0'}, {3, '0'}}},
                          Case{'b', RoomType::Little, {{0, 'c'}, {1, '0'}, {2, 'a'}, {3, '0'}}},
                          Case{'c', RoomType::Boss, {{0, '0'}, {1, '0'}, {2, 'b'}, {3, '0'}}}}) {
        // Checked before the indexing below, so a missing room fails here instead of being
        // dereferenced.
        ASSERT_TRUE(rooms.count(c.room)) << c.room;
        EXPECT_EQ(rooms[c.room]->roomtype, c.type) << c.room;
        EXPECT_EQ(rooms[c.room]->nextrooms, c.doors) << c.room;
    }
    // Leaving by door d arrives at the facing door of the next room.
    for (auto [leave, arrive] : std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {3, 1}, {4, 2}})
        EXPECT_EQ(ProcessRoguelike::ArriveDoor(leave), arrive) << leave;
    // A repeated key replaces the earlier room in its place.
    RoguelikeRoomMap twice = ProcessRoguelike::ParseLayout("a1b000-b2000a-a50000");
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice.begin()->first, 'a');
    // The second a has type digit 5, a box room, and takes over the first place that the earlier a
    // held; b stays behind it.
    EXPECT_EQ(twice['a']->roomtype, RoomType::Box);
}

// Both halves go to the even neighbour: 125.5 up to 126 and 124.5 down to 124. A bucket's upper
// bound belongs to the next one, so 119 seconds is still 0-2min and 120 is already 2-10min.
TEST(RoguelikeLayoutTest, FightingTimeRoundsHalvesToEvenAndFallsIntoItsAnalyticsBucket) {
    EXPECT_EQ(ProcessRoguelike::RoundTime(125.5), 126);
    EXPECT_EQ(ProcessRoguelike::RoundTime(124.5), 124);
    EXPECT_EQ(ProcessRoguelike::RoundTime(0.4), 0);
    for (auto [seconds, bucket] : std::vector<std::pair<int, std::string>>{{119, "0-2min"},
                                                                           {120, "2-10min"},
                                                                           {899, "10-15min"},
                                                                           {1799, "15-30min"},
                                                                           {3599, "30-60min"},
                                                                           {3600, ">60min"}})
        EXPECT_EQ(ProcessRoguelike::DuringText(seconds), bucket) << seconds;
}

TEST_F(RoguelikeRunTest, DoorsLeadThroughTheFloorKeepingTheHerosHitPointsAndOnlyAPassedRoomLetsTheHeroOut) {
    Open();
    ProcessRoguelike *run = Run();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->floornum, 2);
    ASSERT_EQ(run->current_room_index, 'a');
    ASSERT_NE(Room(), nullptr);
    // Index 0 is the birth point of a hero who came through no door; after a move it is the number
    // of the door he arrives at.
    EXPECT_EQ(Room()->birthIndex, 0);
    EXPECT_TRUE(run->CurrentRoom()->Has("passed")) << "a start room is passed on entry";
    EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentTaskID, 0), Task) << "saved at the entrance";
    EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentFloorIndex, -1), 0);

    // Out through door 1 into the little room, arriving at its door 3 with 40 hit points.
    Creature *hero = Creature::ViewControlCreature();
    ASSERT_TRUE(hero && hero->Loaded());
    // A value that a freshly built hero would hardly have, so finding it in the next room shows
    // that the hit points were carried over.
    hero->Softdata().SetHp(40);
    Send(NoticeID::FINISH_ROOM, Args{1});
    ASSERT_EQ(run->current_room_index, 'b');
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->birthIndex, 3);
    EXPECT_TRUE(Room()->enimies.has_value()) << "a fighting room not passed gets its waves";
    // Looked up again because the move built a new hero; the old pointer belongs to the room that
    // was left.
    hero = Creature::ViewControlCreature();
    ASSERT_TRUE(hero && hero->Loaded());
    EXPECT_FLOAT_EQ(hero->Softdata().HP(), 40.0f);
    // Kept to show later that the room remembers its drawn map instead of drawing again.
    const int mapID = run->CurrentRoom()->values["mapID"];

    // Its doors are shut until the fight is over.
    Send(NoticeID::FINISH_ROOM, Args{3});
    EXPECT_EQ(run->current_room_index, 'b');
    Send(NoticeID::CLEAR_ROOM);
    EXPECT_TRUE(run->CurrentRoom()->Has("passed"));
    const std::vector<int> opened = FrameIDs();
    EXPECT_NE(std::count(opened.begin(), opened.end(), Tools::FRAME_ID_ROOM_CLEAR), 0);

    // Back to the entrance: no transition and no second save; then into b again, empty, on the same map.
    StorageModule::RemoveStorage(StorageKey::RoguelikeCurrentTaskID);
    Send(NoticeID::FINISH_ROOM, Args{3});
    ASSERT_EQ(run->current_room_index, 'a');
    // Leaving b by door 3 arrives at door 1 of a, the same door the hero first went out by.
    EXPECT_EQ(Room()->birthIndex, 1);
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikeCurrentTaskID));
    Send(NoticeID::FINISH_ROOM, Args{1});
    ASSERT_EQ(run->current_room_index, 'b');
    EXPECT_FALSE(Room()->enimies.has_value()) << "a cleared room is entered empty";
    EXPECT_EQ(run->CurrentRoom()->values["mapID"], mapID);
    // A wall: no neighbour behind door 2.
    Send(NoticeID::FINISH_ROOM, Args{2});
    EXPECT_EQ(run->current_room_index, 'b');
}

TEST_F(RoguelikeRunTest, TheBossRoomLeadsToTheNextFloorAndItsGodStatueEndsTheRunWon) {
    // The maximum is raised before the star is set, so star 3 is within reach when it is chosen.
    LevelModule::Instance()->SetLevelStarMax(3);
    LevelModule::Instance()->SetLevelStar(3);
    Open();
    ProcessRoguelike *run = Run();
    ASSERT_NE(run, nullptr);
    Send(NoticeID::FINISH_ROOM, Args{1});
    Send(NoticeID::CLEAR_ROOM);
    // Room b is cleared by now, so its door 1 opens into c, the boss room.
    Send(NoticeID::FINISH_ROOM, Args{1});
    ASSERT_EQ(run->current_room_index, 'c');
    // The boss room has the pictures of what its fall opens read during the fight (the new skill banner's glow):
    // once the queue is read, asking for it ahead queues nothing.
    EXPECT_GT(host::Sprite::PrefetchQueued(), 0u);
    // Bounded to 1000 steps, so a queue that does not drain fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 1000 && host::Sprite::PrefetchQueued() > 0; ++i)
        host::Sprite::PrefetchStep(1 << 22);
    host::Sprite::Prefetch("Images/ui/box/glow");
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 0u);
    Send(NoticeID::CLEAR_ROOM);
    EXPECT_EQ(FrameIDs().back(), Tools::FRAME_ID_BOSS_DEAD);
    // The boss chest hands out the floor's boss-chest reward.
    Send(NoticeID::ROGUELIKE_OPENBOX, Args{0});
    EXPECT_TRUE(run->CurrentRoom()->Has("opened"));
    EXPECT_EQ(FrameIDs().back(), Tools::FRAME_ID_NEW_BOX_FRAME);

    Send(NoticeID::FINISH_ROOM, Args{0});
    ASSERT_EQ(FrameIDs().back(), Tools::FRAME_ID_WORLDMAP);
    EXPECT_EQ(ArgsTool::Get<int>(&frames.back(), 2, -1), 1);
    // The index has moved on before the map is walked, but the new floor's first room is entered
    // only once the walk is reported.
    EXPECT_EQ(run->current_floor_index, 1);
    EXPECT_TRUE(run->floordata.empty()) << "nothing carries to the next floor";
    WalkTheWorldMap();
    ASSERT_EQ(run->current_room_index, 'a');
    EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentFloorIndex, -1), 1) << "saved again";

    Send(NoticeID::FINISH_ROOM, Args{1});
    ASSERT_EQ(run->CurrentRoom()->roomtype, RoomType::SuperBoss);
    Send(NoticeID::CLEAR_ROOM);
    // Door 0 leaves by the passage: after the boss on floor 0 it led to the next floor, and after
    // the super boss it leads to the god room. The hero therefore arrives at birth point 0.
    Send(NoticeID::FINISH_ROOM, Args{0});
    ASSERT_EQ(run->current_room_index, 'c');
    EXPECT_EQ(Room()->birthIndex, 0);
    EXPECT_EQ(run->CurrentRoom()->roomtype, RoomType::Final);

    // The statue's repair ends the run won ten seconds later.
    frames.clear();
    Send(NoticeID::REPARE);
    // Half a second beyond the ten seconds of the delay, so the ending has certainly run.
    StepSeconds(10.5);
    EXPECT_EQ(passes, 1);
    std::vector<int> queued = FrameIDs();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.front(), Tools::FRAME_ID_ROGUELIKE_RESULT);
    // Winning at the highest star reached opens the next: both the maximum and the chosen star go
    // from 3 to 4.
    EXPECT_EQ(LevelModule::Instance()->LevelStarMax(), 4);
    EXPECT_EQ(LevelModule::Instance()->LevelStar(), 4);
    EXPECT_EQ(DataModule::Instance()->Stone(), 1);
    EXPECT_EQ(DataModule::Instance()->TaskScore(), 40);
    EXPECT_EQ(ResultModule::Instance()->Queued(), 4u) << "star, stone, dice and conversion wait behind the result";
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikeCurrentTaskID)) << "the saved run is gone";
    // The dice come from the star the run was played at.
    const auto &pending = ResultModule::Instance()->Pending();
    ASSERT_TRUE(pending.count(Tools::FRAME_ID_TIPSDICE_FRAME));
    // Star 3's row gives 3 dice. Had the reward been taken after the star went up, the count would
    // be 4.
    EXPECT_EQ(*pending.at(Tools::FRAME_ID_TIPSDICE_FRAME)[0], ItemObj(11, 0, 3));
}

// Giving up counts as a failure: the score is the row's Fail value of 15 and no stone is given, so
// no stone window is queued.
TEST_F(RoguelikeRunTest, AFailedRunConvertsTheBagsWeaponsAndScoresItsFailValue) {
    Open();
    BagModule *bag = BagModule::Instance();
    for (int i = 0; i < 4; ++i)
        bag->AddWeaponToBag(1000 + i);
    Send(NoticeID::SETTING_GIVEUP);
    EXPECT_EQ(DataModule::Instance()->TaskScore(), 15);
    EXPECT_EQ(DataModule::Instance()->Stone(), 0);
    const auto &pending = ResultModule::Instance()->Pending();
    ASSERT_TRUE(pending.count(Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME));
    EXPECT_EQ(*pending.at(Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME)[0], ItemObj(3, 0, 20));
    EXPECT_FALSE(pending.count(Tools::FRAME_ID_TIPSSTONE_FRAME));
    // The conversion window got both lists: 20 practice or 48 gold.
    for (const Args &a : frames)
        if (ArgsTool::Get<int>(&a, 0, -1) == Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME) {
            EXPECT_EQ(*ArgsTool::Get<ItemObjList>(&a, 2)[0], ItemObj(1, 0, 48));
        }
    // A second end (a late give-up) changes nothing.
    Send(NoticeID::SETTING_GIVEUP);
    // The score would read 30 if the second end were counted as well.
    EXPECT_EQ(DataModule::Instance()->TaskScore(), 15);
}

// The save has to be in the store before the run is opened, since the entry is where it is read.
// The floor index, the time and the start hour come back; the rooms do not, so the hero begins at
// the floor's start room.
TEST_F(RoguelikeRunTest, AResumedRunStartsTheSavedFloorAnewWithItsTimeAndStartHour) {
    StorageModule::SaveStruct(StorageKey::RoguelikeCurrentTaskID, Task);
    StorageModule::SaveStruct(StorageKey::RoguelikeCurrentFloorIndex, 1);
    StorageModule::SaveStruct(StorageKey::RoguelikeProcessValues,
                              ProcessRoguelike::ValueMap{{"starttime", 7}, {"time", 125}});
    Open();
    ProcessRoguelike *run = Run();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->current_floor_index, 1);
    // Opening steps three frames, which may already have added a little to the restored 125
    // seconds.
    EXPECT_NEAR(run->timefloat, 125.0, 0.1);
    EXPECT_EQ(run->processvalues["starttime"], 7);
    EXPECT_EQ(run->CurrentRoom()->roomtype, RoomType::Start);
    EXPECT_TRUE(run->floordata.empty());
    // Once the entrance is built around him the hero stands safe, and the fighting time stops.
    StepSeconds(4);
    const double settled = run->timefloat;
    StepSeconds(2);
    EXPECT_DOUBLE_EQ(run->timefloat, settled);
}

// The save is one commit: a game killed at any moment of it reads back either the whole previous save or the
// whole new one, never a floor index of one save beside the time of another.
TEST_F(RoguelikeRunTest, ASaveKilledAtAnyMomentIsReadBackWhole) {
    Open();
    ASSERT_NE(Run(), nullptr);
    // The parent lets go of the file before forking, so the child opens it by itself and no open
    // file store is shared between the two processes.
    host::KeyValueStore::Default().OpenInMemory();
    for (int attempt = 0; attempt < 6; ++attempt) {
        pid_t pid = fork();
        // The child never leaves this block: it saves in an endless loop until it is killed, so no
        // test code or cleanup runs in it.
        if (pid == 0) {
            host::KeyValueStore::Default().Open(dataDir.Str());
            ProcessRoguelike *run = Run();
            for (int g = 1;; ++g) {
                // The same number goes into the floor index and the time. The two are stored under
                // separate keys, so a save cut in half would show as two different numbers.
                run->current_floor_index = g;
                run->timefloat = g;
                run->SaveRoguelikeData();
            }
        }
        // The wait grows from 20 to 95 milliseconds over the six attempts, so the kill lands at
        // different points of the saving.
        usleep(20000 + 15000 * attempt);
        kill(pid, SIGKILL);
        // Waits until the child is really gone before the file is opened again, so no writer is
        // left while it is read.
        waitpid(pid, nullptr, 0);
        host::KeyValueStore::Default().Open(dataDir.Str());
        const int floor = StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentFloorIndex, 0);
        auto values = StorageModule::LoadStruct<ProcessRoguelike::ValueMap>(StorageKey::RoguelikeProcessValues);
        EXPECT_EQ(values["time"], floor) << "attempt " << attempt;
        EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentTaskID, 0), Task);
        host::KeyValueStore::Default().OpenInMemory();
    }
    // The loop ends on the in-memory store; the file is opened again so that teardown finds the
    // store the fixture had set up.
    host::KeyValueStore::Default().Open(dataDir.Str());
}

} // namespace
