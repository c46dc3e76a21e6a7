#include "modes/rooms/RoomBase.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/bullets/BulletPool.h"
#include "combat/camera/FollowTarget.h"
#include "combat/creature/Creature.h"
#include "combat/enemies/BirthHex.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/DayModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "host/codec/Random.h"
#include "host/net/Http.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxMap.h"
#include "kit/frame/ModeScope.h"
#include "kit/popup/PopNoticeModule.h"
#include "modes/daily/TimerLogic_StageMoney.h"
#include "modes/logic/LogicModule.h"
#include "modes/objects/NPC_Door.h"
#include "modes/results/ResultModule.h"
#include "modes/rooms/RoomFight.h"
#include "modes/rooms/RoomLoader.h"
#include "modes/rooms/RoomTower.h"
#include "modes/rooms/TransformLogic.h"
#include "online/live/ActivityModule.h"
#include "online/live/PostModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/EnimyStruct.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/economy/A_CheckinData.h"
#include "tables/rows/maps/MainCityTemplatesData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/maps/ZZZ_TitleData.h"
#include "tables/rows/npc/NPCData.h"
#include "tables/rows/texts/Configuration.h"
#include "world/WorldFixture.h"

#include <algorithm>

using namespace NuroGame;
using nurotest::NoticeLog;

namespace {

// Birth 0 at (100, 200) size (64, 32); a door and a shop keeper; ground pieces for the re-skin.
const char *RoomMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="10" height="10" tilewidth="64" tileheight="64">
 <properties><property name="exportScale" type="float" value="0.01"/></properties>
 <objectgroup id="1" name="m_floor"><object id="1" name="ground" x="0" y="0" width="640" height="640"/></objectgroup>
 <objectgroup id="2" name="m_item">
  <object id="2" name="m3" x="10" y="10" width="64" height="64"/>
 </objectgroup>
 <objectgroup id="3" name="event">
  <object id="3" name="birth0" x="100" y="200" width="64" height="32"/>
  <object id="4" name="birth1" x="300" y="100" width="20" height="20"/>
  <object id="5" name="activeRoom" x="200" y="200" width="100" height="100"/>
 </objectgroup>
 <objectgroup id="4" name="NPC_NEW">
  <object id="6" name="door" x="320" y="0" width="64" height="64"/>
  <object id="7" name="keeper" x="100" y="400" width="50" height="50"/>
 </objectgroup>
</map>
)";

// The same room with two chest points.
std::string RoomMapWithBoxes() {
    std::string map = RoomMap;
    const std::string boxes = R"( <objectgroup id="9" name="boxes">
  <object id="20" name="box1" x="200" y="300" width="64" height="64"/>
 </objectgroup>
</map>)";
    map.replace(map.rfind("</map>"), 6, boxes);
    return map;
}

// A chest template as the map objects will provide it: only its object matters to the room.
const char *BoxTemplateJson = R"({ "name": "box", "children": [ { "name": "look" } ] })";

// A PNG of one pixel, so the theme's ground piece is a real picture.
const unsigned char OnePixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
    0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

NPCData Npc(std::string name, std::string res, std::string path, int frame) {
    NPCData r;
    r.Name = std::move(name);
    r.Restype = "npc";
    r.ResPath = std::move(res);
    r.PathName = std::move(path);
    r.ActiveFrameID = Xint(frame);
    r.InitShow = Xbool(true);
    return r;
}

// The roguelike doors as the shipped table has them: door1 on the right side (its box turned), door2 on top.
std::vector<NPCData> RoguelikeDoors() {
    std::vector<NPCData> doors;
    for (int side : {1, 2}) {
        NPCData r = Npc("door" + std::to_string(side), "Prefabs/npc/roguelike_door", "Armatures/npc/door", -1);
        r.ExtraData = std::to_string(side);
        doors.push_back(r);
    }
    return doors;
}

// Counts the preload hook, so the delay before it can be read.
class CountingRoom : public RoomBase {
public:
    int bigdata = 0;
    double bigdataAt = -1;
    int afterLoad = 0;
    void load_bigdata() override {
        ++bigdata;
        bigdataAt = host::Time::CurrentTime();
    }
    void after_load() override { ++afterLoad; }
};

constexpr int Hero = 6001; // the shipped first hero, physique 4

// The fixture's maps, ground art, map objects and title in front of the shipped tables, so the hero is the
// game's own creature; the hero module answers from a profile whose current hero is set; the client log keeps
// its queue (offline) so the records can be read.
class RoomBaseTest : public nurotest::WorldTest {
protected:
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::TableAssets assets(root->Path());
        std::vector<NPCData> npcs{Npc("door", "Prefabs/npc/door", "Armatures/npc/door", 0),
                                  Npc("keeper", "Prefabs/npc/npc", "Armatures/npc/door", 17)};
        for (NPCData &door : RoguelikeDoors())
            npcs.push_back(door);
        assets.Write(npcs);
        ZZZ_MapData map;
        map.mapID = 5;
        map.Template = "Maps/test_room";
        ZZZ_MapData broken;
        broken.mapID = 6;
        broken.Template = "Maps/no_such_map";
        ZZZ_MapData boxes;
        boxes.mapID = 7;
        boxes.Template = "Maps/test_room_boxes";
        ZZZ_MapData tower30;
        tower30.mapID = 302;
        tower30.Template = "Maps/tower_302";
        assets.Write(std::vector<ZZZ_MapData>{map, broken, boxes, tower30});
        MainCityTemplatesData city;
        city.LevelStarMax = 1;
        city.Templates = "Maps/test_room";
        assets.Write(std::vector<MainCityTemplatesData>{city});
        ZZZ_ThemeData theme;
        theme.ThemeID = 3;
        theme.Fold = "Images/theme3";
        assets.Write(std::vector<ZZZ_ThemeData>{theme});
        ZZZ_TitleData title;
        title.Index = 8;
        title.frameID = Xint(Tools::FRAME_ID_TITLETIPS);
        assets.Write(std::vector<ZZZ_TitleData>{title});
        Configuration config;
        config.ConfigureID = 2;
        config.DoorOpen = Xbool(true);
        config.AnalysisOpen = Xbool(true);
        config.FirstHero = Xint(Hero);
        assets.Write(std::vector<Configuration>{config});
        assets.Write(std::vector<ModifyExcelData>{});
        A_CheckinData day;
        day.CheckinID = 0;
        day.DropID = 101;
        assets.Write(std::vector<A_CheckinData>{day});
        nurotest::WriteText(root->Path() / "Maps/test_room.tmx", RoomMap);
        nurotest::WriteText(root->Path() / "Maps/test_room_boxes.tmx", RoomMapWithBoxes());
        nurotest::WriteText(root->Path() / "Prefabs/box.json", BoxTemplateJson);
        nurotest::WriteText(root->Path() / "Images/theme3/ground.png",
                            std::string(reinterpret_cast<const char *>(OnePixelPng), sizeof(OnePixelPng)));
    }
    static void TearDownTestSuite() { DropRoot(); }

    RoomBaseTest() {
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_RESOURCE_DIR),
                                   std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        host::KeyValueStore::Default().Open(dataDir.Str());
        host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
        AnalyticsFacade::Clear();
        DataModule::Instance()->SetCurrentHero(Hero);
        for (auto id : {NoticeID::ADD_FRAME, NoticeID::SAFE_OR_NOT, NoticeID::DOOR_EVENT})
            notices.Watch(id);
    }
    ~RoomBaseTest() override {
        FollowTarget::playerTransform = nullptr;
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Http::SetReachabilityOverride(std::nullopt);
        AnalyticsFacade::Clear();
    }

    CountingRoom *MakeRoom() {
        host::Object *o = RoomBase::CreateRoomObject();
        EXPECT_NE(o, nullptr);
        return o ? o->AddComponent<CountingRoom>() : nullptr;
    }
    static const std::vector<std::string> &ClientLog() { return ServerLogModule::Instance()->Queue(); }
    static bool Logged(const std::string &record) {
        return std::find(ClientLog().begin(), ClientLog().end(), record) != ClientLog().end();
    }
    // The analytics events sent so far, by key.
    static std::vector<std::string> Sent() {
        std::vector<std::string> keys;
        for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls())
            if (c.method == "OnEvent")
                keys.push_back(c.text);
        return keys;
    }
    static bool WasSent(const std::string &key) {
        std::vector<std::string> keys = Sent();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // Walks an analytics funnel up to its step `last`, as the earlier screens of a session would.
    static void Funnel(const char *name, int last) {
        for (int step = 0; step <= last; ++step)
            AnalyticsModule::Instance()->Step(true, name, step);
    }

    NoticeLog notices;
};

TEST_F(RoomBaseTest, ARoomIsBuiltFromItsMapWithHeroObjectsUiAndTitle) {
    CountingRoom *room = MakeRoom();
    ASSERT_TRUE(room->InitRoom(3, 5, 8, 0, 0));
    ASSERT_NE(room->map.Get(), nullptr);
    EXPECT_EQ(room->map->GetObject()->Parent(), room->GetObject());
    EXPECT_TRUE(Logged("[2-2-5]"));

    // The current hero, loaded, stands on the bottom-left corner of birth 0.
    Creature *hero = room->hero.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->Loaded());
    EXPECT_EQ(hero->creatureID, Hero);
    EXPECT_EQ(hero->group, Group::Hero);
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalPosition().y, -2.32f);
    host::Object *units = room->GetObject()->Find("Units");
    EXPECT_EQ(hero->GetObject()->Parent(), units);
    ASSERT_TRUE(hero->creatureui);
    EXPECT_EQ(hero->creatureui->Parent(), room->GetObject()->Find("UnitsUI"));

    // Nothing is finished before the end of the frame.
    EXPECT_EQ(Creature::ViewControlCreature(), nullptr);
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 0u);
    Step();
    EXPECT_EQ(Creature::ViewControlCreature(), hero);
    EXPECT_EQ(FollowTarget::playerTransform.Get(), hero->GetObject());

    // No window manager in this scene: the bars and their windows are skipped, the rest goes on.
    EXPECT_TRUE(log.HasError("NuroFrameManager not ready"));
    EXPECT_EQ(notices.Ints(NoticeID::ADD_FRAME), (std::vector<std::vector<int>>{{Tools::FRAME_ID_TITLETIPS, 8}}));
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 1u);
    EXPECT_EQ(notices.Count(NoticeID::DOOR_EVENT), 1u) << "DoorOpen opens every door once the objects stand";
    EXPECT_EQ(room->afterLoad, 1);

    host::Object *door = units->Find("door");
    host::Object *keeper = units->Find("keeper");
    ASSERT_TRUE(door && keeper);
    EXPECT_FLOAT_EQ(door->GetTransform().LocalPosition().x, 3.2f);
    EXPECT_FLOAT_EQ(door->GetTransform().LocalPosition().y, -0.64f);
    EXPECT_FLOAT_EQ(keeper->GetTransform().LocalPosition().y, -4.5f);
    EXPECT_TRUE(door->GetComponent<NPC_Door>()->open);

    // Map triggers become triggers on the layer the hero's hit box reaches, though the map names none; ground
    // pieces take the theme's pictures and their layer's queue.
    host::Object *mapObject = room->map->GetObject();
    host::Object *activeRoom = mapObject->Find("event/activeRoom");
    ASSERT_NE(activeRoom, nullptr);
    EXPECT_TRUE(activeRoom->GetComponent<host::Collider2D>()->IsTrigger());
    EXPECT_EQ(activeRoom->Layer(), host::Physics::NameToLayer("event"));
    auto *ground = mapObject->Find("m_floor/ground")->GetComponent<host::SpriteRenderer>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->SpritePath(), "Images/theme3/ground");
    EXPECT_EQ(ground->renderQueue, 1000);
    auto *item = mapObject->Find("m_item/m3")->GetComponent<host::SpriteRenderer>();
    EXPECT_EQ(item->renderQueue, 2001);
    EXPECT_TRUE(item->SpritePath().empty());
    EXPECT_TRUE(log.HasError("未找到Images/theme3/m3themeID3"));

    StepSeconds(0.2);
    EXPECT_EQ(room->bigdata, 1);
}

TEST_F(RoomBaseTest, TheTransitionCarriesTheFinishAndThePreloadDoesNotWaitForIt) {
    CountingRoom *room = MakeRoom();
    ASSERT_TRUE(room->InitRoom(3, 5, 0, 4, 1));
    const NoticeLog::Entry *open = notices.Last(NoticeID::ADD_FRAME);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->args.size(), 4u);
    EXPECT_EQ(ArgsTool::Get<int>(&open->args, 0), Tools::FRAME_ID_Transform);
    EXPECT_EQ(ArgsTool::Get<int>(&open->args, 1), 4);
    TransformLogic::Action middle = TransformLogic::ActionAt(&open->args, 2);
    ASSERT_TRUE(middle);
    EXPECT_FALSE(TransformLogic::ActionAt(&open->args, 3)) << "only the home city has an arrival";

    StepSeconds(0.25);
    EXPECT_EQ(room->bigdata, 0);
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 0u) << "the map waits behind the transition";
    StepSeconds(0.1);
    EXPECT_EQ(room->bigdata, 1);
    EXPECT_EQ(room->afterLoad, 0);
    middle();
    EXPECT_EQ(room->afterLoad, 1);
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 1u);
    // Birth point 1: (300·s, −100·s − 20·s).
    EXPECT_FLOAT_EQ(room->hero->GetTransform().LocalPosition().y, -1.2f);
}

TEST_F(RoomBaseTest, AMissingBirthPointOrMapStopsTheRoom) {
    CountingRoom *room = MakeRoom();
    EXPECT_FALSE(room->InitRoom(3, 5, 0, 0, 9));
    EXPECT_TRUE(log.HasError("hero找不到出生点"));
    ASSERT_EQ(ClientLog().size(), 1u);
    EXPECT_EQ(ClientLog()[0].rfind("err_creature_hero", 0), 0u);
    EXPECT_FALSE(room->hero);
    EXPECT_TRUE(room->GetObject()->Find("Units")->ChildCount() == 0) << "no creature was made";
    StepSeconds(0.2);
    EXPECT_EQ(room->bigdata, 0);
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 0u);

    CountingRoom *other = MakeRoom();
    EXPECT_FALSE(other->InitRoom(3, 6, 0, 0, 0));
    EXPECT_FALSE(other->InitRoom(3, 99, 0, 0, 0));
}

TEST_F(RoomBaseTest, ChangingHeroKeepsThePlaceAndEnteringAMapLeavesTheRoom) {
    CountingRoom *room = MakeRoom();
    ASSERT_TRUE(room->InitRoom(3, 5, 0, 0, 0));
    Step();
    room->hero->GetTransform().SetLocalPosition({2.5f, -1.5f, 0});
    host::Ref<Creature> old = room->hero;
    host::Ref<host::Object> oldUI = old->creatureui;
    old->softdata->SetSafe(false);

    NoticeUI::Broadcast(NoticeID::CHANGE_HERO);
    EXPECT_FALSE(old) << "the old hero goes at once";
    EXPECT_FALSE(oldUI) << "and its head display with it";
    Creature *fresh = room->hero.Get();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, old.Get());
    EXPECT_EQ(fresh->creatureID, Hero);
    EXPECT_FLOAT_EQ(fresh->GetTransform().LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(fresh->GetTransform().LocalPosition().y, -1.5f);
    EXPECT_TRUE(fresh->softdata->Safe()) << "made safe at once, not at the next SAFE_OR_NOT";
    Step();
    EXPECT_EQ(Creature::ViewControlCreature(), fresh) << "the old hero's leaving does not undo the new one";

    // The hero's map trigger: the stage progress moves to that map and the home city is entered.
    LevelModule::Instance()->SetCurrentRoom(2);
    NoticeUI::Broadcast(NoticeID::EnterMapID, Args{12});
    EXPECT_EQ(room->map.Get(), nullptr);
    EXPECT_EQ(LevelModule::Instance()->CurrentLevel(), 12);
    EXPECT_EQ(LevelModule::Instance()->CurrentRoom(), 0);
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Normal);
    EXPECT_EQ(LogicModule::Instance()->Value(), 0);

    // A disabled room hears nothing.
    room->SetEnabled(false);
    NoticeUI::Broadcast(NoticeID::EnterMapID, Args{13});
    EXPECT_EQ(LevelModule::Instance()->CurrentLevel(), 12);
}

TEST_F(RoomBaseTest, TheHomeCityTutorialFollowsWhatIsDoneOwnedAndWorn) {
    DataModule *data = DataModule::Instance();
    EquipModule *equip = EquipModule::Instance();
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::Box));
    data->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Box), true);
    data->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Tupo), true);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), 0);

    // Three pieces owned, none worn, at star 3: the equipment window.
    for (int id : {101, 102, 103})
        equip->Light(id);
    data->SetLevelStarMax(2);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), 0);
    data->SetLevelStarMax(3);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::EquipFrame));
    equip->EquipIt(101);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), 0);

    // A third star seen on a piece: the random attributes.
    StorageModule::SaveStruct(StorageKey::HaveEquipStar3, true);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::EquipRandAttr));
    data->SetTutorialRecord(static_cast<int>(TutorialIDEnum::EquipRandAttr), true);

    // Six pieces owned: levelling.
    for (int id : {104, 201})
        equip->Light(id);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), 0);
    equip->Light(202);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::EquipLv));

    EXPECT_FLOAT_EQ(RoomBase::TutorialDelay(static_cast<int>(TutorialIDEnum::Fight)), 1.0f);
    EXPECT_FLOAT_EQ(RoomBase::TutorialDelay(static_cast<int>(TutorialIDEnum::EquipLv)), 3.0f);
    EXPECT_LT(RoomBase::TutorialDelay(static_cast<int>(TutorialIDEnum::Next)), 0.0f);
}

// Every notice the pop-up queue sends, in order, with its first int argument (-1 when it has none).
class PopLog {
public:
    static constexpr NoticeID Ids[] = {NoticeID::ADD_FRAME, NoticeID::MAINCITY_TUTORIAL_SHOW,
                                       NoticeID::CHECK_Replenishment, NoticeID::CHECK_ORDERS};
    PopLog() {
        for (NoticeID id : Ids)
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&PopLog::On>(this));
    }
    ~PopLog() {
        for (NoticeID id : Ids)
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&PopLog::On>(this));
    }
    void On(NoticeID id, Args *args) { sent.emplace_back(id, ArgsTool::Get<int>(args, 0, -1)); }
    std::vector<std::pair<NoticeID, int>> sent;
};

TEST_F(RoomBaseTest, ArrivingHomeQueuesThePopUpsInOrderAndShowsThemASecondLater) {
    DataModule *data = DataModule::Instance();
    // A check-in day waiting and a monthly card with a day to collect; the weekly card has nothing.
    data->SetLoginDays(1);
    const int today = DayModule::Instance()->Days();
    data->SetVipExpire(today + 5);
    data->SetVipPick(today - 1);
    CountingRoom *room = MakeRoom();
    ASSERT_TRUE(room->InitRoom(3, 5, 0, 0, 0));
    Step();

    PopLog pops;
    room->OnLoadedMaincity();
    EXPECT_EQ(PopNoticeModule::Instance()->Count(), 5u);
    EXPECT_TRUE(pops.sent.empty()) << "queued, not shown";
    StepSeconds(0.9);
    EXPECT_TRUE(pops.sent.empty());
    StepSeconds(0.2);
    // Each window's close asks for the next one.
    for (int i = 0; i < 5; ++i)
        NoticeUI::Broadcast(NoticeID::PopNext);
    EXPECT_EQ(pops.sent, (std::vector<std::pair<NoticeID, int>>{
                             {NoticeID::ADD_FRAME, Tools::FRAME_ID_CHECKIN_FRAME},
                             {NoticeID::ADD_FRAME, Tools::FRAME_ID_MONTHLY_FRAME},
                             {NoticeID::MAINCITY_TUTORIAL_SHOW, static_cast<int>(TutorialIDEnum::Box)},
                             {NoticeID::CHECK_Replenishment, -1},
                             {NoticeID::CHECK_ORDERS, -1},
                         }));
}

TEST_F(RoomBaseTest, ArrivingHomeGrantsTheInterruptedRunBeforeItsPoolsAreEmptied) {
    // What a run left behind: a reward window it never showed, a parked head number, a parked bullet and the
    // main chest's opened mark.
    ResultModule::Instance()->AddTagItemlist(46, ItemObjList{MakeItem(1, 0, 25)});
    templatePoolModule *pool = templatePoolModule::Instance();
    host::Object *number = pool->Spawn(true, "Prefabs/HeadNumber");
    ASSERT_NE(number, nullptr);
    pool->Recycle("Prefabs/HeadNumber", number);
    ASSERT_EQ(pool->ParkedCount("Prefabs/HeadNumber"), 1u);
    MainBoxModule::Instance()->opened = true;
    MainBoxModule::Instance()->SaveMainBox();
    Funnel(AnalyticsModule::FirstLoginProcess, 17);
    Funnel(AnalyticsModule::LoginProcess, 11);

    CountingRoom *room = MakeRoom();
    ASSERT_TRUE(room->InitRoom(3, 5, 0, 0, 0));
    Step();
    // The reward's grant still sees the run's pools: they are emptied after it.
    std::vector<size_t> parkedAtGrant;
    static const char key = 0;
    NoticeCall probe = NoticeCall::Bind(
        this, &key, [&](NoticeID, Args *) { parkedAtGrant.push_back(pool->ParkedCount("Prefabs/HeadNumber")); });
    NoticeUI::RegisterNotice(NoticeID::VALUE_GOLD, probe);
    room->OnLoadedMaincity();
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_GOLD, probe);

    EXPECT_EQ(parkedAtGrant, (std::vector<size_t>{1u}));
    EXPECT_EQ(DataModule::Instance()->Gold(), 25);
    EXPECT_TRUE(ResultModule::Instance()->Pending().empty());
    EXPECT_EQ(pool->ParkedCount("Prefabs/HeadNumber"), 0u);
    EXPECT_FALSE(MainBoxModule::Instance()->IsOpend());
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::MainBoxOpened));
    EXPECT_TRUE(WasSent("FirstLoginProcess18"));
    EXPECT_TRUE(WasSent("LoginProcess12"));
}

TEST_F(RoomBaseTest, TheHomeCityIsPreparedOnlyWhenItComesWithATransition) {
    Funnel(AnalyticsModule::FirstLoginProcess, 16);
    RootModule *registry = RootModule::Instance();

    // Without a transition: no preparation and no arrival.
    CountingRoom *plain = MakeRoom();
    ASSERT_TRUE(plain->InitRoom(3, RoomBase::MainCityMapID, 0, 0, 0));
    StepSeconds(1.5);
    EXPECT_FALSE(registry->HasModule<DayModule>());
    EXPECT_FALSE(WasSent("FirstLoginProcess17"));
    EXPECT_EQ(PopNoticeModule::Instance()->Count(), 0u);

    // With one: the day count, the mail, the clock and the activities are refreshed before it opens, and the
    // arrival is its final action.
    CountingRoom *room = MakeRoom();
    ASSERT_TRUE(room->InitRoom(3, RoomBase::MainCityMapID, 0, 4, 0));
    EXPECT_TRUE(WasSent("FirstLoginProcess17"));
    EXPECT_TRUE(registry->HasModule<DayModule>());
    EXPECT_TRUE(registry->HasModule<PostModule>());
    EXPECT_TRUE(registry->HasModule<ActivityModule>());
    const NoticeLog::Entry *open = notices.Last(NoticeID::ADD_FRAME);
    ASSERT_NE(open, nullptr);
    TransformLogic::Action arrival = TransformLogic::ActionAt(&open->args, 3);
    ASSERT_TRUE(arrival);
    // The day module now counts the login day at the clock's next answer.
    EXPECT_EQ(DataModule::Instance()->LastDay(), 0);
    NoticeUI::Broadcast(NoticeID::SERVER_TIME_UPDATE);
    EXPECT_EQ(DataModule::Instance()->LastDay(), DayModule::Instance()->Days());

    arrival();
    EXPECT_GT(PopNoticeModule::Instance()->Count(), 0u);
}

// A stage room of the fixture map with the shipped creatures: 2001 and 2002 are common enemies, 2101 a boss.
class RoomFightTest : public RoomBaseTest {
protected:
    static constexpr int A = 2001, B = 2002, Boss = 2101;

    RoomFightTest() {
        for (auto id : {NoticeID::CLEAR_ROOM, NoticeID::TOWER_SAFE, NoticeID::TOWER_START_PASS, NoticeID::TOWER_BATTLE,
                        NoticeID::SETTING_GIVEUP})
            notices.Watch(id);
    }
    static EnimyStruct Entry(int id, int num, int birth = 0) {
        EnimyStruct e(id, 1, 2, "Bt/bt_melee", nullptr);
        e.num = num;
        e.birthIndex = birth;
        return e;
    }
    static ItemObjList Gold(int amount) { return {MakeItem(1, 0, amount)}; }
    // Builds the room, hands it its waves as a controller does in the same frame, and runs the preload.
    RoomFight *Build(const EnimyWaves &waves, std::optional<std::map<int, ItemObjList>> drops = std::nullopt,
                     std::optional<ItemObjList> bossDrops = std::nullopt, int mapID = 5) {
        host::Object *o = RoomBase::CreateRoomObject();
        RoomFight *room = mapID == 302 ? o->AddComponent<RoomTower>() : o->AddComponent<RoomFight>();
        EXPECT_TRUE(room->InitRoom(3, mapID, 0, 0, 0));
        int count = 0;
        for (const auto &wave : waves)
            for (const EnimyStruct &e : wave)
                count += e.num;
        room->SetEnimies(count, waves);
        if (drops)
            room->SetDrops(*drops);
        if (bossDrops)
            room->SetBossDrops(*bossDrops);
        StepSeconds(0.15);
        return room;
    }
    static bool Shown(const host::Ref<Creature> &c) { return c && c->GetObject()->ActiveSelf(); }
    static std::vector<int> Golds(const Creature &c) {
        std::vector<int> out;
        for (const ItemObjPtr &item : c.DropList)
            out.push_back(item->itemValue);
        return out;
    }
    void KillOne() { NoticeUI::Broadcast(NoticeID::EnimyDead); }
    // The chests standing among the room's units.
    static std::vector<host::Object *> Chests(const RoomFight &room) {
        std::vector<host::Object *> out;
        for (size_t i = 0; i < room.unitsobjlayer->ChildCount(); ++i)
            if (room.unitsobjlayer->Child(i)->Name().rfind("box", 0) == 0)
                out.push_back(room.unitsobjlayer->Child(i));
        return out;
    }
};

TEST_F(RoomFightTest, WavesArePreloadedHiddenAndShownOneAfterAnotherAsTheLastEnemyOfEachDies) {
    RoomFight *room =
        Build({{Entry(A, 2)}, {Entry(B, 1, 1)}}, std::map<int, ItemObjList>{{0, Gold(10)}, {2, Gold(30)}});
    ASSERT_EQ(room->enimiesobj.size(), 2u);
    ASSERT_EQ(room->enimiesobj[0].size(), 2u);
    ASSERT_EQ(room->enimiesobj[1].size(), 1u);
    EXPECT_EQ(room->cameout_num, 3);
    EXPECT_EQ(room->allnum, 3);
    // Drops follow the spawn order over the whole room.
    EXPECT_EQ(Golds(*room->enimiesobj[0][0]), (std::vector<int>{10}));
    EXPECT_TRUE(room->enimiesobj[0][1]->DropList.empty());
    EXPECT_EQ(Golds(*room->enimiesobj[1][0]), (std::vector<int>{30}));
    EXPECT_EQ(room->enimiesobj[1][0]->creatureID, B);
    for (auto &wave : room->enimiesobj)
        for (auto &enemy : wave)
            EXPECT_FALSE(Shown(enemy)) << "preloaded out of sight";
    EXPECT_EQ(notices.Count(NoticeID::CLEAR_ROOM), 0u);

    NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
    EXPECT_TRUE(room->hasactived);
    EXPECT_EQ(notices.Ints(NoticeID::TOWER_START_PASS), (std::vector<std::vector<int>>{{0}}));
    EXPECT_EQ(notices.Last(NoticeID::SAFE_OR_NOT)->args.size(), 1u);
    EXPECT_FALSE(ArgsTool::Get<bool>(&notices.Last(NoticeID::SAFE_OR_NOT)->args, 0, true)) << "in battle";
    EXPECT_EQ(room->enimy_num, 1) << "the second enemy of the wave waits 7 frames";
    StepFrames(RoomFight::FramesBetweenEnemies);
    EXPECT_EQ(room->enimy_num, 2);
    // Each enters a second after its birth mark.
    EXPECT_FALSE(Shown(room->enimiesobj[0][0]));
    StepSeconds(1.2);
    EXPECT_TRUE(Shown(room->enimiesobj[0][0]));
    EXPECT_TRUE(Shown(room->enimiesobj[0][1]));
    EXPECT_FALSE(Shown(room->enimiesobj[1][0]));

    // A second activation changes nothing.
    NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
    EXPECT_EQ(notices.Count(NoticeID::TOWER_START_PASS), 1u);

    KillOne();
    StepSeconds(1.2);
    EXPECT_FALSE(Shown(room->enimiesobj[1][0])) << "the next wave waits for the whole wave";
    KillOne();
    EXPECT_EQ(room->fightIndex, 1);
    StepSeconds(1.2);
    EXPECT_TRUE(Shown(room->enimiesobj[1][0]));
    EXPECT_EQ(notices.Count(NoticeID::CLEAR_ROOM), 0u);
    KillOne();
    EXPECT_EQ(notices.Count(NoticeID::CLEAR_ROOM), 1u);
    EXPECT_EQ(notices.Count(NoticeID::TOWER_SAFE), 1u);
    EXPECT_TRUE(ArgsTool::Get<bool>(&notices.Last(NoticeID::SAFE_OR_NOT)->args, 0, false));
}

TEST_F(RoomFightTest, AnEmptyWaveEndsTheRoomAndBossesCarryTheBossDrops) {
    RoomFight *room = Build({{Entry(A, 1)}, {}, {Entry(Boss, 1), Entry(Boss, 1)}},
                            std::map<int, ItemObjList>{{1, Gold(5)}}, Gold(99));
    ASSERT_EQ(room->enimiesobj.size(), 3u);
    ASSERT_EQ(room->enimiesobj[2].size(), 2u);
    // A boss with its own entry drops it and the boss drops; one without drops exactly the boss drops.
    EXPECT_EQ(Golds(*room->enimiesobj[2][0]), (std::vector<int>{5, 99}));
    EXPECT_EQ(Golds(*room->enimiesobj[2][1]), (std::vector<int>{99}));
    EXPECT_NE(room->enimiesobj[2][0]->DropList.back(), room->enimiesobj[2][1]->DropList.back())
        << "each boss its own copy, so the run's pickups count each kill once";
    EXPECT_TRUE(room->enimiesobj[0][0]->DropList.empty());

    NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
    StepSeconds(1.2);
    KillOne();
    EXPECT_EQ(notices.Count(NoticeID::CLEAR_ROOM), 1u) << "the empty wave ends the room";
    StepSeconds(1.2);
    EXPECT_FALSE(Shown(room->enimiesobj[2][0]));
}

TEST_F(RoomFightTest, ARoomWithoutWavesNeverActivatesAndAMissingBirthPointStopsThePreload) {
    host::Object *o = RoomBase::CreateRoomObject();
    auto *plain = o->AddComponent<RoomFight>();
    ASSERT_TRUE(plain->InitRoom(3, 5, 0, 0, 0));
    StepSeconds(0.15);
    NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
    EXPECT_FALSE(plain->hasactived);
    EXPECT_EQ(notices.Count(NoticeID::CLEAR_ROOM), 0u);
    host::Object::DestroyImmediate(o);

    RoomFight *room = Build({{Entry(A, 1), Entry(B, 1, 9)}, {Entry(A, 1)}});
    EXPECT_TRUE(log.HasError("enimy找不到出生点9"));
    ASSERT_EQ(room->enimiesobj.size(), 1u) << "the preload stops at the missing point";
    EXPECT_EQ(room->enimiesobj[0].size(), 1u);
}

TEST_F(RoomFightTest, TheHerosDeathOffersAReliveWhileOneIsLeftElseTheLostResult) {
    struct Case {
        int relives;
        int frame;
    };
    for (const Case &c : {Case{1, Tools::FRAME_ID_RELIVE}, Case{0, Tools::FRAME_ID_RESULT}}) {
        SCOPED_TRACE(c.relives);
        LogicModule::Instance()->SetReliveTime(c.relives);
        RoomFight *room = Build({{Entry(A, 1)}});
        const size_t before = notices.Count(NoticeID::ADD_FRAME);
        NoticeUI::Broadcast(NoticeID::HeroDead, Args{});
        StepSeconds(0.9);
        EXPECT_EQ(notices.Count(NoticeID::ADD_FRAME), before);
        StepSeconds(0.2);
        ASSERT_EQ(notices.Count(NoticeID::ADD_FRAME), before + 1);
        const Args &opened = notices.Last(NoticeID::ADD_FRAME)->args;
        EXPECT_EQ(ArgsTool::Get<int>(&opened, 0), c.frame);
        if (c.frame == Tools::FRAME_ID_RESULT) {
            // The lost result: [false, 0].
            ASSERT_EQ(opened.size(), 3u);
            EXPECT_FALSE(ArgsTool::Get<bool>(&opened, 1, true));
            EXPECT_EQ(ArgsTool::Get<int>(&opened, 2, -1), 0);
        }
        host::Object::DestroyImmediate(room->GetObject());
    }
    EXPECT_TRUE(Logged("[9-2-1-1]"));
}

TEST_F(RoomFightTest, TheHerosDeathWithoutReliveEndsARunOrAGoldStageForGood) {
    // A roguelike run or a tower climb is given up; a gold stage loses its countdown with the lost result.
    struct Case {
        ProcessType mode;
        bool giveUp;
    };
    for (const Case &c :
         {Case{ProcessType::Roguelike, true}, Case{ProcessType::Tower, true}, Case{ProcessType::Money, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        uitest::ModeScope::EnterClosed(c.mode);
        LogicModule::Instance()->SetReliveTime(0);
        TimerModule::Instance()->StartTime(TimerLogic_StageMoney::TimerName, 60.0f, [] {});
        RoomFight *room = Build({{Entry(A, 1)}});
        const size_t giveUps = notices.Count(NoticeID::SETTING_GIVEUP);
        const size_t frames = notices.Count(NoticeID::ADD_FRAME);
        NoticeUI::Broadcast(NoticeID::HeroDead, Args{});
        StepSeconds(1.1);
        EXPECT_EQ(notices.Count(NoticeID::SETTING_GIVEUP), giveUps + (c.giveUp ? 1 : 0));
        EXPECT_EQ(notices.Count(NoticeID::ADD_FRAME), frames + (c.giveUp ? 0 : 1));
        EXPECT_EQ(TimerModule::Instance()->HasKey(TimerLogic_StageMoney::TimerName), c.giveUp);
        TimerModule::Instance()->RemoveTime(TimerLogic_StageMoney::TimerName);
        host::Object::DestroyImmediate(room->GetObject());
    }
}

TEST_F(RoomFightTest, TheRewardChestStandsOnTheNextChestPointOfTheMap) {
    notices.Watch(NoticeID::SHOW_BOX);
    const ItemObjList reward{MakeItem(101, 3, 1)};
    // A map without chest points shows no chest.
    RoomFight *plain = Build({{Entry(A, 1)}});
    NoticeUI::Broadcast(NoticeID::SHOW_BOX, Args{1, reward});
    EXPECT_EQ(plain->box_num, 0);
    EXPECT_TRUE(Chests(*plain).empty());
    host::Object::DestroyImmediate(plain->GetObject());

    RoomFight *room = Build({{Entry(A, 1)}}, std::nullopt, std::nullopt, 7);
    NoticeUI::Broadcast(NoticeID::SHOW_BOX, Args{1, reward});
    EXPECT_EQ(room->box_num, 1);
    std::vector<host::Object *> chests = Chests(*room);
    ASSERT_EQ(chests.size(), 1u);
    host::Object *chest = chests[0];
    // box1's room point: (200, -(300) - 64) map pixels at 0.01.
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalPosition().y, -3.64f);

    // The map has no second point: the next chest is not placed, and that is logged.
    NoticeUI::Broadcast(NoticeID::SHOW_BOX, Args{2, reward});
    EXPECT_EQ(room->box_num, 2);
    EXPECT_TRUE(log.HasError("boxes/box2"));
    EXPECT_EQ(Chests(*room).size(), 1u);
}

} // namespace

namespace NuroGame {
namespace {

// A roguelike run parks 15 birth marks in the pool's world layer; once they are taken, the marks a room makes
// for its enemies are made in the same layer, not on the interface canvas, and go back to the pool there.
TEST_F(RoomFightTest, BirthMarksBeyondThePreloadedOnesAreMadeInTheWorldLayerAndParkedThere) {
    templatePoolModule *pool = templatePoolModule::Instance();
    ASSERT_TRUE(host::Templates::Exists(BirthHex::TemplatePath));
    pool->Preload(BirthHex::TemplatePath, false, 15);
    // Another room's marks still showing hold every parked one.
    for (int i = 0; i < 15; ++i)
        ASSERT_NE(pool->Spawn(false, BirthHex::TemplatePath), nullptr);
    const size_t worldBefore = pool->MeshTransform()->GetObject()->ChildCount();
    const size_t canvasBefore = pool->CanvusTransform()->GetObject()->ChildCount();
    RoomFight *room = Build({{Entry(A, 20)}});
    NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
    StepFrames(RoomFight::FramesBetweenEnemies * 20);
    EXPECT_EQ(pool->CanvusTransform()->GetObject()->ChildCount(), canvasBefore) << "none made on the interface canvas";
    EXPECT_GT(pool->MeshTransform()->GetObject()->ChildCount(), worldBefore) << "the marks beyond 15 were made";
    StepSeconds(3);
    EXPECT_EQ(pool->ParkedCount(BirthHex::TemplatePath), pool->MeshTransform()->GetObject()->ChildCount() - 15)
        << "every mark of the room went back to the pool";
    EXPECT_EQ(room->enimy_num, 20);
}

// Tower floor 30 as shipped: its waves come out of the birth areas below the rock row, crowd and wander while
// the hero is away; every enemy the room waits for stays on the hero's side of the row, where the closed stairs
// door fills the row's gap, and inside the outer walls.
TEST_F(RoomFightTest, TowerFloorEnemiesStayOnTheHerosSideOfTheRockRow) {
    // Map pixels of tower_302: the rock row spans y 128..192 (the gap in it up to the door is the room's), the
    // outer walls close 0..768 x 0..1280.
    constexpr float RowTop = -1.28f, Left = 0, Right = 7.68f, Bottom = -12.8f;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        host::Random::InitState(seed);
        RoomFight *room = Build({{Entry(A, 9, 5)}, {Entry(B, 7, 7), Entry(A, 9, 6)}, {Entry(Boss, 1, 9)}}, std::nullopt,
                                std::nullopt, 302);
        NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
        for (size_t wave = 0; wave < room->enimiesobj.size(); ++wave) {
            for (int frame = 0; frame < 240; ++frame) {
                StepFrames(1);
                for (const host::Ref<Creature> &enemy : room->enimiesobj[wave]) {
                    if (!Shown(enemy))
                        continue;
                    const host::Vec3 p = enemy->GetTransform().Position();
                    ASSERT_TRUE(p.y < RowTop && p.y > Bottom && p.x > Left && p.x < Right)
                        << "wave " << wave << " enemy " << enemy->creatureID << " at " << p.x << ", " << p.y
                        << " after " << frame << " frames";
                }
            }
            for (const host::Ref<Creature> &enemy : room->enimiesobj[wave])
                if (enemy && enemy->softdata)
                    enemy->softdata->SetHP(0);
            StepSeconds(3);
        }
        EXPECT_EQ(room->fightIndex, 3) << "every wave came out and fell";
        host::Object::DestroyImmediate(room->GetObject());
    }
}

} // namespace
} // namespace NuroGame
