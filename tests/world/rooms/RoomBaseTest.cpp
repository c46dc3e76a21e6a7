/*
 * Builds rooms from a small tile map in a test scene and checks what RoomBase makes of them:
 * objects, notices, timing, failures, hero replacement and the choice of home city tutorial. The
 * suite writes the tables, map and picture once. Each test then gets a fresh RoomEnvironment whose
 * hooks record their calls in the fixture's vectors instead of reaching the real game. A test
 * creates a CountingRoom, calls InitRoom, and steps time to separate what happens inside the call
 * from what happens at the end of the frame or after a delay. Expected positions come from map
 * pixels times the 0.01 export scale, with y turned negative.
 */
#include "world/rooms/RoomBase.h"
#include "../WorldFixture.h"
#include "combat/camera/FollowTarget.h"
#include "combat/enemies/EnimyStruct.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Object.h"
#include "host/tmx/TmxMap.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/maps/MainCityTemplatesData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/maps/ZZZ_TitleData.h"
#include "tables/rows/npc/NPCData.h"
#include "tables/rows/texts/Configuration.h"
#include "world/map/TransformLogic.h"
#include "world/objects/NPC_Door.h"
#include "world/rooms/RoomEnvironment.h"
#include "world/rooms/RoomLoader.h"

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

// A PNG of one pixel, so the theme's ground piece is a real picture.
const unsigned char OnePixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
    0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The name has to match an object in the map's NPC_NEW layer, since that is how "door" and
// "keeper" get their places in the room.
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

// Counts the preload hook, so the delay before it can be read.
class CountingRoom : public RoomBase {
public:
    int bigdata = 0;
    double bigdataAt = -1;
    int afterLoad = 0;
    // Both overrides only count and do not call the base version, so the tests see when the room
    // reaches each hook without any preload work being done.
    void load_bigdata() override {
        ++bigdata;
        bigdataAt = host::Time::CurrentTime();
    }
    void after_load() override { ++afterLoad; }
};

// One call of the createCreature hook. The spawn entry arrives by reference and is copied here, so
// a test can still read it after the call has returned.
struct Spawned {
    Group group;
    EnimyStruct cs;
    host::Vec3 pos;
};

// The hooks below capture this fixture, so the environment may hold them only while the fixture
// lives; the constructor installs them and the destructor takes them out.
class RoomBaseTest : public nurotest::WorldTest {
protected:
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::TableAssets assets(root->Path());
        assets.Write(std::vector<NPCData>{Npc("door", "Prefabs/npc/door", "Armatures/npc/door", 0),
                                          Npc("keeper", "Prefabs/npc/npc", "Armatures/npc/door", 17)});
        ZZZ_MapData map;
        map.mapID = 5;
        map.Template = "Maps/test_room";
        // Map 6 has a table row but its template file is never written, which gives the failure of
        // a known map that cannot be loaded. Map 99, used in the same test, has no row at all.
        ZZZ_MapData broken;
        broken.mapID = 6;
        broken.Template = "Maps/no_such_map";
        assets.Write(std::vector<ZZZ_MapData>{map, broken});
        MainCityTemplatesData city;
        city.LevelStarMax = 1;
        city.Templates = "Maps/test_room";
        assets.Write(std::vector<MainCityTemplatesData>{city});
        // The folder is joined with the name of a map object to find its picture: "Images/theme3"
        // and "ground" give "Images/theme3/ground". Only that one picture is written, so the
        // object "m3" exercises the missing picture.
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
        // Makes the room send DOOR_EVENT once its objects stand; the first test relies on this to
        // find the door open.
        config.DoorOpen = Xbool(true);
        config.AnalysisOpen = Xbool(true);
        assets.Write(std::vector<Configuration>{config});
        HeroData hero;
        // Has to be the id that the currentHero hook returns, since the spawn entry's physique 4
        // is looked up from this row.
        hero.CreatureID = 1001;
        hero.PhysiqueIndex = Xint(4);
        assets.Write(std::vector<HeroData>{hero});
        assets.Write(std::vector<ModifyExcelData>{});
        nurotest::WriteText(root->Path() / "Maps/test_room.tmx", RoomMap);
        // The length is passed explicitly because the picture contains zero bytes; built from the
        // pointer alone, the string would end at the first of them.
        nurotest::WriteText(root->Path() / "Images/theme3/ground.png",
                            std::string(reinterpret_cast<const char *>(OnePixelPng), sizeof(OnePixelPng)));
    }
    static void TearDownTestSuite() { DropRoot(); }

    RoomBaseTest() {
        RoomEnvironment &env = RoomEnvironment::Current();
        // Starts from an empty environment, so no hook set by an earlier test is left behind.
        env = RoomEnvironment{};
        env.currentHero = [] { return 1001; };
        env.heroLevel = [](int) { return 7; };
        // Stands in for the real creature factory with a bare object. The call is recorded before
        // the name is made, so the first hero is "hero1" and its replacement "hero2"; the tests
        // tell them apart by these names.
        env.createCreature = [this](Group g, const EnimyStruct &cs, host::Object *parent, host::Object *,
                                    host::TmxMap *, host::Vec3 pos) {
            spawned.push_back({g, cs, pos});
            host::Object *o = host::Object::Create("hero" + std::to_string(spawned.size()), parent);
            o->GetTransform().SetLocalPosition(pos);
            return o;
        };
        // Keeps the name rather than the pointer, so the list stays readable after a hero has been
        // destroyed.
        env.registerHero = [this](host::Object *h) { registered.push_back(h->Name()); };
        env.pushRecord = [this](const std::vector<int> &r) { records.push_back(r); };
        env.pushError = [this](const std::string &e) { errors.push_back(e); };
        env.setSafe = [this](host::Object *h) { safe.push_back(h->Name()); };
        env.enterMap = [this](int n) { entered.push_back(n); };
        // Watching begins before any room exists, so notices sent from inside InitRoom are caught
        // too.
        for (auto id : {NoticeID::ADD_FRAME, NoticeID::SAFE_OR_NOT, NoticeID::DOOR_EVENT})
            notices.Watch(id);
    }
    // Clears the hooks before the vectors they write to are destroyed, and drops the camera's
    // target, which is static and would otherwise carry over to the next test.
    ~RoomBaseTest() override {
        RoomEnvironment::Current() = RoomEnvironment{};
        FollowTarget::playerTransform = nullptr;
    }

    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    CountingRoom *MakeRoom() {
        host::Object *o = RoomBase::CreateRoomObject();
        EXPECT_NE(o, nullptr);
        return o ? o->AddComponent<CountingRoom>() : nullptr;
    }

    // Filled by the environment hooks in call order, so a test can compare a whole list and catch
    // a repeated call as well as a missing one.
    std::vector<Spawned> spawned;
    std::vector<std::string> registered, errors, safe;
    std::vector<std::vector<int>> records;
    std::vector<int> entered;
    NoticeLog notices;
};

TEST_F(RoomBaseTest, ARoomIsBuiltFromItsMapWithHeroObjectsUiAndTitle) {
    CountingRoom *room = MakeRoom();
    // The arguments are theme 3, map 5, title 8, no transition and birth point 0.
    ASSERT_TRUE(room->InitRoom(3, 5, 8, 0, 0));
    ASSERT_NE(room->map.Get(), nullptr);
    EXPECT_EQ(room->map->GetObject()->Parent(), room->GetObject());
    EXPECT_EQ(records, (std::vector<std::vector<int>>{{2, 2, 5}}));

    // The hero stands on the bottom-left corner of birth 0, made as a one-creature spawn entry.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].group, Group::Hero);
    EXPECT_EQ(spawned[0].cs.creatureID, 1001);
    EXPECT_EQ(spawned[0].cs.physiqueIndex, 4);
    EXPECT_EQ(spawned[0].cs.lv, 7);
    EXPECT_EQ(spawned[0].cs.btname, "Bt/bt1");
    EXPECT_EQ(spawned[0].cs.num, 1);
    // Birth 0 has its top-left corner at (100, 200) and is 32 high, so its bottom edge is at 232;
    // scaled by 0.01 and flipped, that is (1.0, -2.32).
    EXPECT_FLOAT_EQ(spawned[0].pos.x, 1.0f);
    EXPECT_FLOAT_EQ(spawned[0].pos.y, -2.32f);
    host::Object *units = room->GetObject()->Find("Units");
    EXPECT_EQ(room->hero->Parent(), units);

    // Nothing is finished before the end of the frame.
    EXPECT_TRUE(registered.empty());
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 0u);
    // With no transition, one frame is enough for the room to register its hero, aim the camera
    // and send its notices.
    Step();
    EXPECT_EQ(registered, (std::vector<std::string>{"hero1"}));
    EXPECT_EQ(FollowTarget::playerTransform.Get(), room->hero.Get());

    // No window manager in this scene: the bars and their windows are skipped, the rest goes on.
    EXPECT_TRUE(log.HasError("NuroFrameManager not ready"));
    // The title's row, Index 8, supplies the window id, and the index itself goes along as the
    // second argument.
    EXPECT_EQ(notices.Ints(NoticeID::ADD_FRAME), (std::vector<std::vector<int>>{{Tools::FRAME_ID_TITLETIPS, 8}}));
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 1u);
    EXPECT_EQ(notices.Count(NoticeID::DOOR_EVENT), 1u) << "DoorOpen opens every door once the objects stand";
    EXPECT_EQ(room->afterLoad, 1);

    host::Object *door = units->Find("door");
    host::Object *keeper = units->Find("keeper");
    ASSERT_TRUE(door && keeper);
    EXPECT_FLOAT_EQ(door->GetTransform().LocalPosition().x, 3.2f);
    // The same bottom-left rule as for the hero: the door's y is -(0 + 64) * 0.01 = -0.64, and the
    // keeper's is -(400 + 50) * 0.01 = -4.5.
    EXPECT_FLOAT_EQ(door->GetTransform().LocalPosition().y, -0.64f);
    EXPECT_FLOAT_EQ(keeper->GetTransform().LocalPosition().y, -4.5f);
    EXPECT_TRUE(door->GetComponent<NPC_Door>()->open);

    // Map triggers become triggers; ground pieces take the theme's pictures and their layer's queue.
    host::Object *mapObject = room->map->GetObject();
    auto *ground = mapObject->Find("m_floor/ground")->GetComponent<host::SpriteRenderer>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->SpritePath(), "Images/theme3/ground");
    EXPECT_EQ(ground->renderQueue, 1000);
    auto *item = mapObject->Find("m_item/m3")->GetComponent<host::SpriteRenderer>();
    // A piece without a theme picture still gets its layer's queue; only its sprite path stays
    // empty, and the error names the picture that was looked for.
    EXPECT_EQ(item->renderQueue, 2001);
    EXPECT_TRUE(item->SpritePath().empty());
    EXPECT_TRUE(log.HasError("未找到Images/theme3/m3themeID3"));

    StepSeconds(0.2);
    EXPECT_EQ(room->bigdata, 1);
}

TEST_F(RoomBaseTest, TheTransitionCarriesTheFinishAndThePreloadDoesNotWaitForIt) {
    CountingRoom *room = MakeRoom();
    // Transition 4 and birth point 1. Title 0 opens no title window, so the last ADD_FRAME is the
    // transition's.
    ASSERT_TRUE(room->InitRoom(3, 5, 0, 4, 1));
    const NoticeLog::Entry *open = notices.Last(NoticeID::ADD_FRAME);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->args.size(), 4u);
    EXPECT_EQ(ArgsTool::Get<int>(&open->args, 0), Tools::FRAME_ID_Transform);
    EXPECT_EQ(ArgsTool::Get<int>(&open->args, 1), 4);
    // The finish of the room travels in the notice as a callable. No window runs it here, so the
    // test holds it and decides when the transition reaches its middle.
    TransformLogic::Action middle = TransformLogic::ActionAt(&open->args, 2);
    ASSERT_TRUE(middle);
    EXPECT_FALSE(TransformLogic::ActionAt(&open->args, 3)) << "only the home city has an arrival";

    // These two steps bracket the preload: not yet at 0.25 seconds, done by 0.35, while the finish
    // is still pending.
    StepSeconds(0.25);
    EXPECT_EQ(room->bigdata, 0);
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 0u) << "the map waits behind the transition";
    StepSeconds(0.1);
    EXPECT_EQ(room->bigdata, 1);
    EXPECT_EQ(room->afterLoad, 0);
    // Runs the finish at once, with no further frame needed before the checks.
    middle();
    EXPECT_EQ(room->afterLoad, 1);
    EXPECT_EQ(notices.Count(NoticeID::SAFE_OR_NOT), 1u);
    // Birth point 1: (300·s, −100·s − 20·s).
    EXPECT_FLOAT_EQ(room->hero->GetTransform().LocalPosition().y, -1.2f);
}

TEST_F(RoomBaseTest, AMissingBirthPointOrMapStopsTheRoom) {
    CountingRoom *room = MakeRoom();
    // The map has only birth0 and birth1, so index 9 finds nothing. The room gives up before
    // spawning a hero or pushing a record.
    EXPECT_FALSE(room->InitRoom(3, 5, 0, 0, 9));
    EXPECT_TRUE(log.HasError("hero找不到出生点"));
    ASSERT_EQ(errors.size(), 1u);
    // Checks only that the message starts with this text; what follows it is left open.
    EXPECT_EQ(errors[0].rfind("err_creature_hero", 0), 0u);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(records.empty());
    // Long enough for the preload of a room without transition, as the first test shows, so a zero
    // here means it was never scheduled.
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
    // Moves the hero off its birth point at (1.0, -2.32); otherwise a respawn there could not be
    // told from keeping the place.
    room->hero->GetTransform().SetLocalPosition({2.5f, -1.5f, 0});
    host::Ref<host::Object> old = room->hero;

    NoticeUI::Broadcast(NoticeID::CHANGE_HERO);
    EXPECT_FALSE(old) << "the old hero goes at once";
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_FLOAT_EQ(spawned[1].pos.x, 2.5f);
    EXPECT_FLOAT_EQ(spawned[1].pos.y, -1.5f);
    // Only the replacement passes through setSafe; the hero made by InitRoom does not.
    EXPECT_EQ(safe, (std::vector<std::string>{"hero2"}));
    Step();
    // The swap itself happens within the broadcast, but registering the new hero waits for the end
    // of the frame, as it does for the first one.
    EXPECT_EQ(registered.back(), "hero2");

    NoticeUI::Broadcast(NoticeID::EnterMapID, Args{12});
    EXPECT_EQ(entered, (std::vector<int>{12}));
    // Entering another map also removes the current one from the room, besides passing the number
    // to enterMap.
    EXPECT_EQ(room->map.Get(), nullptr);

    // A disabled room hears nothing.
    room->SetEnabled(false);
    NoticeUI::Broadcast(NoticeID::EnterMapID, Args{13});
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(RoomBaseTest, TheHomeCityTutorialFollowsWhatIsDoneOwnedAndWorn) {
    RoomEnvironment &env = RoomEnvironment::Current();
    DataModule *data = DataModule::Instance();
    bool scroll = false, worn = false;
    int owned = 0;
    // The hooks read these locals by reference, so changing a local changes the answer for the
    // next call.
    env.hasScrollCanPush = [&] { return scroll; };
    env.equipWorn = [&] { return worn; };
    env.equipOwned = [&] { return owned; };
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::Box));
    data->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Box), true);
    data->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Tupo), true);
    // With both tutorials recorded and no equipment owned, nothing is left to offer, and 0 stands
    // for that.
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), 0);
    owned = 3;
    data->SetLevelStarMax(3);
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::EquipFrame));
    worn = true;
    // Wearing something is enough to end the EquipFrame offer, although that tutorial was never
    // recorded as done.
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), 0);
    // With equipment worn, three owned pieces offered nothing, while six bring up EquipLv.
    owned = 6;
    EXPECT_EQ(RoomBase::ChooseMaincityTutorial(), static_cast<int>(TutorialIDEnum::EquipLv));

    EXPECT_FLOAT_EQ(RoomBase::TutorialDelay(static_cast<int>(TutorialIDEnum::Fight)), 1.0f);
    EXPECT_FLOAT_EQ(RoomBase::TutorialDelay(static_cast<int>(TutorialIDEnum::EquipLv)), 3.0f);
    // Only the sign matters here, so the exact negative value is left free.
    EXPECT_LT(RoomBase::TutorialDelay(static_cast<int>(TutorialIDEnum::Next)), 0.0f);
}

} // namespace
