// A stage's fight rooms as a player meets them: the mode switch opens stage 1, whose rooms are built in fresh
// room scenes from a fixture map (hero birth point, enemy birth area, activation band across the room, the way
// out, walls) with the shipped hero, enemies, windows and control panel. The hero walks up with the movement
// stick into the activation band; the room brings its two waves in and reports the clear; the hero walks out
// into the next room, where it falls in the fight and the relive window comes up; a paid relive puts it back on
// its feet. Set NURO_SCREENSHOT_DIR to keep the pictures of the fight and of the relive window.
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/camera/FollowTarget.h"
#include "combat/creature/Creature.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsEnums.h"
#include "host/codec/Random.h"
#include "host/input/Input.h"
#include "host/net/Http.h"
#include "host/physics/CircleCollider2D.h"
#include "host/render/Camera.h"
#include "host/render/Render.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "host/tmx/TmxMap.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "modes/logic/LogicModule.h"
#include "modes/roguelike/ReliveLogic.h"
#include "modes/rooms/RoomFight.h"
#include "online/sdk/AnalyticsFacade.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/texts/Configuration.h"
#include "ui/control/Nurodynamicstick.h"
#include "ui/control/Nurostick.h"

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace NuroGame;

namespace {

constexpr int Hero = 6001; // the shipped first hero
constexpr int Stage = 1;
constexpr int Roster = 9001; // wave 1: two of creature 2001; wave 2: one 2002

// 768 x 1280 map pixels: the hero starts at the bottom, the enemies come out at the top, the activation band
// lies across the room between them; the way out is in the top-left corner.
const char *FightMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="12" height="20" tilewidth="64" tileheight="64">
 <properties><property name="exportScale" type="float" value="0.01"/></properties>
 <objectgroup id="1" name="m_floor"><object id="1" name="ground" x="0" y="0" width="768" height="1280"/></objectgroup>
 <objectgroup id="2" name="walls">
  <properties><property name="collider" value="solid"/><property name="layer" value="wall"/></properties>
  <object id="2" name="north" x="0" y="-64" width="768" height="64"/>
  <object id="3" name="south" x="0" y="1280" width="768" height="64"/>
  <object id="4" name="west" x="-64" y="0" width="64" height="1280"/>
  <object id="5" name="east" x="768" y="0" width="64" height="1280"/>
 </objectgroup>
 <objectgroup id="3" name="event">
  <object id="6" name="birth0" x="352" y="1088" width="64" height="64"/>
  <object id="7" name="birth5" x="192" y="192" width="384" height="128"/>
  <object id="8" name="activeRoom" x="0" y="832" width="768" height="64"/>
  <object id="10" name="finish_room1" x="0" y="0" width="128" height="128"/>
 </objectgroup>
 <objectgroup id="4" name="boxes"><object id="9" name="box1" x="352" y="576" width="64" height="64"/></objectgroup>
</map>
)";

void WriteTables(const std::filesystem::path &root) {
    nurotest::TableAssets assets(root);
    assets.Write(std::vector<ModifyExcelData>{});
    assets.Write(std::vector<BoxQualityDrop>{});
    assets.Write(std::vector<DropData>{});
    ZZZ_MapData map;
    map.mapID = 901;
    map.Template = "Maps/fight_play";
    assets.Write(std::vector<ZZZ_MapData>{map});
    std::vector<ZZZ_RoomData> rooms;
    for (int id : {90101, 90102, 90103}) {
        ZZZ_RoomData r;
        r.RoomID = id;
        r.ThemeID = 2;
        r.MapID = 901;
        r.EnimyID = Roster;
        rooms.push_back(r);
    }
    assets.Write(rooms);
    ZZZ_StageNewData stage;
    stage.stageID = Stage;
    stage.StageName = "stage_name_1";
    stage.RoomIDArray = {Xint(90101), Xint(90102), Xint(90103)};
    stage.DropWeaponLevel = 1;
    assets.Write(std::vector<ZZZ_StageNewData>{stage});
    auto enimy = [](std::string key, int index, int creature, int num, std::string tree) {
        ZZZ_EnimyData e;
        e.enimyID = std::move(key);
        e.roomTag = Roster;
        e.indexTag = index;
        e.CreatureID = creature;
        e.Num = num;
        e.Level = 1;
        e.PhysicsID = 1;
        e.BtName = std::move(tree);
        e.birthIndex = 5;
        return e;
    };
    assets.Write(
        std::vector<ZZZ_EnimyData>{enimy("w1", 1, 2001, 2, "Bt/bt_melee"), enimy("w2", 2, 2002, 1, "Bt/bt_ranged")});
    Configuration config;
    config.ConfigureID = 2;
    config.FirstHero = Hero;
    assets.Write(std::vector<Configuration>{config});
    std::filesystem::create_directories(root / "Maps");
    std::ofstream(root / "Maps" / "fight_play.tmx") << FightMap;
}

class FightRoomPlayTest : public nurotest::HostTest {
protected:
    static nurotest::TempDir &Root() {
        static nurotest::TempDir root;
        return root;
    }
    static void SetUpTestSuite() {
        static bool written = false;
        if (!written)
            WriteTables(Root().Path());
        written = true;
    }
    FightRoomPlayTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        host::Resources::ResetRoots();
        std::vector<std::filesystem::path> roots{Root().Path()};
        for (const auto &r : host::Resources::Roots())
            roots.push_back(r);
        host::Resources::SetRoots(roots);
        host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
        AnalyticsFacade::Clear();
        DataModule::Instance()->SetCurrentHero(Hero);
        host::Input::Clear();
        host::RenderOptions options;
        options.headless = true;
        options.keepLastFrame = true;
        rendering = host::Render::Start(World(), options);
        for (NoticeID id : {NoticeID::ACTIVE_ROOM, NoticeID::CLEAR_ROOM, NoticeID::HeroDead, NoticeID::RELIVE_HERO,
                            NoticeID::TOWER_START_PASS, NoticeID::FINISH_ROOM})
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&FightRoomPlayTest::Heard>(this));
    }
    ~FightRoomPlayTest() override {
        for (NoticeID id : {NoticeID::ACTIVE_ROOM, NoticeID::CLEAR_ROOM, NoticeID::HeroDead, NoticeID::RELIVE_HERO,
                            NoticeID::TOWER_START_PASS})
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&FightRoomPlayTest::Heard>(this));
        host::Render::Stop();
        host::Input::Clear();
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Http::SetReachabilityOverride(std::nullopt);
        AnalyticsFacade::Clear();
        host::Resources::ResetRoots();
    }
    void Heard(NoticeID id, Args *) { ++heard[id]; }
    int Count(NoticeID id) { return heard[id]; }

    RoomFight *Room() {
        for (host::Object *root : World().AllRoots())
            if (auto *room = root->GetComponent<RoomFight>())
                return room;
        return nullptr;
    }
    Creature *HeroNow() { return Creature::ViewControlCreature(); }
    // Steps until the condition holds, at most that many seconds; keeps the hero standing while it waits, so
    // the enemies' blows do not end the test early.
    template <class F> bool StepUntil(F done, double seconds, bool keepHeroUp = true) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done())
                return true;
            if (keepHeroUp)
                if (Creature *h = HeroNow(); h && h->softdata && !h->dying)
                    h->softdata->SetHP(h->softdata->MaxHP());
            Step();
        }
        return done();
    }
    // The centre of the movement stick on the screen, as a finger would find it.
    std::optional<host::Vec2> StickCentre() {
        host::Object *stick = nullptr;
        for (auto *s : World().FindObjectsOfType<Nurostick>())
            stick = s->GetObject();
        if (!stick)
            for (auto *s : World().FindObjectsOfType<Nurodynamicstick>())
                stick = s->GetObject()->Find("home") ? s->GetObject()->Find("home") : s->GetObject();
        auto *rt = stick ? stick->GetComponent<host::RectTransform>() : nullptr;
        if (!rt)
            return std::nullopt;
        host::Vec3 c[4];
        rt->GetWorldCorners(c);
        return host::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A finger on the movement stick, pushed that way until the condition holds (at most that long).
    template <class F> bool Walk(host::Vec2 direction, F done, double seconds) {
        std::optional<host::Vec2> centre = StickCentre();
        if (!centre)
            return false;
        const float reach = 90.0f * host::Screen::Width() / static_cast<float>(host::Screen::DesignWidth);
        const host::Vec2 to{centre->x + direction.x * reach, centre->y + direction.y * reach};
        host::Input::InjectPointer(host::PointerPhase::Down, 1, *centre);
        Step();
        host::Input::InjectPointer(host::PointerPhase::Move, 1, to);
        const bool reached = StepUntil(done, seconds);
        host::Input::InjectPointer(host::PointerPhase::Up, 1, to);
        Step();
        return reached;
    }
    // Waits for each wave to enter and brings it down, until the room reports its clear.
    void FightBothWaves(RoomFight &room, const char *shot = nullptr) {
        for (int wave = 0; wave < 2; ++wave) {
            SCOPED_TRACE(wave);
            const size_t size = room.enimiesobj[static_cast<size_t>(wave)].size();
            ASSERT_TRUE(StepUntil([&] { return LiveEnemies(room).size() == size; }, 5)) << "the wave entered";
            // The scene's battle field gives the hero the nearest enemy it sees as its target.
            EXPECT_TRUE(StepUntil([&] { return HeroNow() && HeroNow()->GetCircleExist(); }, 1));
            if (wave == 0 && shot)
                Shot(shot);
            for (Creature *enemy : LiveEnemies(room))
                enemy->softdata->SetHP(0);
            ASSERT_TRUE(StepUntil([&] { return LiveEnemies(room).empty(); }, 2));
        }
    }
    // Every enemy of the current wave that has entered and still stands.
    std::vector<Creature *> LiveEnemies(RoomFight &room) {
        std::vector<Creature *> out;
        for (auto &wave : room.enimiesobj)
            for (auto &ref : wave)
                if (Creature *c = ref.Get(); c && !c->dying && c->GetObject()->ActiveInHierarchy())
                    out.push_back(c);
        return out;
    }
    void Shot(const char *name) {
        if (const char *dir = std::getenv("NURO_SCREENSHOT_DIR"))
            host::Render::SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }

    bool rendering = false;
    std::map<NoticeID, int> heard;
};

TEST_F(FightRoomPlayTest, TheHeroWalksIntoTheRoomClearsBothWavesFallsAndIsOfferedARelive) {
    ASSERT_TRUE(rendering);
    // The fight's rolls (hits, drops, where the waves step) are pinned, so the fight plays the same every run.
    host::Random::InitState(20261229);
    // A player who has read the first fight's page already: it would pause the fight in front of the waves.
    DataModule::Instance()->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Attack), true);
    LogicModule::Instance()->EnterNext(ProcessType::Level, Stage);
    ASSERT_TRUE(StepUntil([&] { return Room() && HeroNow() && StickCentre(); }, 5)) << "the room and its panel";
    RoomFight &room = *Room();
    EXPECT_EQ(LogicModule::Instance()->RoomID(), 90101);
    // The room scene draws the world through its camera, which follows the hero.
    ASSERT_NE(host::Camera::Main(), nullptr);
    EXPECT_EQ(FollowTarget::playerTransform.Get(), HeroNow()->GetObject());
    StepSeconds(0.5);
    ASSERT_EQ(room.enimiesobj.size(), 2u) << "both waves preloaded";
    EXPECT_EQ(room.enimiesobj[0].size(), 2u);
    EXPECT_EQ(room.enimiesobj[1].size(), 1u);
    EXPECT_TRUE(LiveEnemies(room).empty()) << "hidden until the room is activated";
    EXPECT_EQ(Count(NoticeID::ACTIVE_ROOM), 0);

    // A finger on the movement stick, pushed up until the hero has crossed the activation band.
    Creature *hero = HeroNow();
    const float startY = hero->GetTransform().Position().y;
    ASSERT_TRUE(Walk(
        {0, 1}, [&] { return Count(NoticeID::ACTIVE_ROOM) > 0; }, 6))
        << "the hero walked from y " << startY << " to " << hero->GetTransform().Position().y;
    EXPECT_GT(hero->GetTransform().Position().y, startY + 2.0f);
    EXPECT_TRUE(room.hasactived);

    // The first wave enters; it falls, the second comes; it falls, the room is clear.
    FightBothWaves(room, "fight");
    ASSERT_TRUE(StepUntil([&] { return Count(NoticeID::CLEAR_ROOM) == 1; }, 2));
    EXPECT_EQ(Count(NoticeID::TOWER_START_PASS), 2);
    EXPECT_EQ(room.fightIndex, 2);

    // Out by the way in the top-left corner, a walk up the room from the activation band, into the stage's
    // second room.
    host::Ref<RoomFight> first(&room);
    host::Ref<Creature> firstHero(hero);
    ASSERT_TRUE(Walk(
        {-0.4f, 0.9f}, [&] { return Count(NoticeID::FINISH_ROOM) == 1; }, 20));
    ASSERT_TRUE(StepUntil([&] { return !first && !firstHero && Room() && HeroNow() && StickCentre(); }, 5));
    EXPECT_EQ(LogicModule::Instance()->RoomID(), 90102);
    RoomFight &second = *Room();
    hero = HeroNow();
    StepSeconds(0.5);
    ASSERT_TRUE(Walk(
        {0, 1}, [&] { return Count(NoticeID::ACTIVE_ROOM) > 1; }, 6));
    ASSERT_TRUE(StepUntil([&] { return LiveEnemies(second).size() == 2; }, 5)) << "the first wave entered";

    // The hero falls in the fight: a second later the relive window, since the stage gives two relives.
    DataModule::Instance()->ChangeDiamond(10 - DataModule::Instance()->Diamond(), CostReason::GM);
    EXPECT_EQ(LogicModule::Instance()->ReliveTime(), 2);
    hero->softdata->SetHP(0);
    ASSERT_TRUE(StepUntil([&] { return Count(NoticeID::HeroDead) == 1; }, 1, false));
    EXPECT_TRUE(hero->dying);
    NuroFrameManager *manager = NuroFrameManager::GetShared();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->FramesOf(Tools::FRAME_ID_RELIVE).empty());
    ASSERT_TRUE(StepUntil([&] { return !manager->FramesOf(Tools::FRAME_ID_RELIVE).empty(); }, 1.5, false));
    ReliveLogic *relive = manager->FramesOf(Tools::FRAME_ID_RELIVE).back()->Window()->GetComponent<ReliveLogic>();
    ASSERT_NE(relive, nullptr);
    StepSeconds(0.6); // the window's move-in, in real time while the game stands still behind it
    Shot("relive");

    // The paid relive: the diamonds go, the hero stands with full health, one relive is used.
    host::Object *pay = relive->money.Get() ? relive->money.Get()->GetObject() : nullptr;
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->Name(), "ReliveMoney");
    pay->GetComponent<host::Button>()->Click();
    Step();
    EXPECT_EQ(Count(NoticeID::RELIVE_HERO), 1);
    EXPECT_FALSE(hero->dying);
    EXPECT_FLOAT_EQ(hero->softdata->HP(), hero->softdata->MaxHP());
    EXPECT_EQ(DataModule::Instance()->Diamond(), 0);
    EXPECT_EQ(LogicModule::Instance()->ReliveTime(), 1);
    ASSERT_TRUE(StepUntil([&] { return manager->FramesOf(Tools::FRAME_ID_RELIVE).empty(); }, 1.5));

    // Back on its feet, the hero's room goes on to its clear.
    FightBothWaves(second);
    ASSERT_TRUE(StepUntil([&] { return Count(NoticeID::CLEAR_ROOM) == 2; }, 2));
}

} // namespace
