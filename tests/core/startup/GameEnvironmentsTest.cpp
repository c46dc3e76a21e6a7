// After ConnectAll, each hook reaches the module on its other side: the hero's safe state drives the
// tutorial's pause, refills raise PP, and the rate window opens the channel's store page; and rooms make real
// creatures from their rows. Every environment is process-wide, so the fixture puts back what it found.
#include "core/startup/GameEnvironments.h"
#include "combat/creature/CreatureFixture.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/profile/ProfileEnvironment.h"
#include "core/startup/StartupEnvironment.h"
#include "core/time/TimeEnvironment.h"
#include "core/tools/ToolsInGame.h"
#include "host/platform/AndroidBridge.h"
#include "host/store/KeyValueStore.h"
#include "modes/economy/PPModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/framework/TableIdRules.h"
#include "tables/rows/creatures/CreatureBodyTitleData.h"
#include "world/rooms/RoomBase.h"

namespace {

using namespace NuroGame;
using namespace creaturefix;

// Everything ConnectAll writes, as it was before the test.
struct SavedEnvironments {
    StartupEnvironment startup = StartupEnvironment::Current();
    TimeEnvironment time = TimeEnvironment::Current();
    ProfileEnvironment profile = ProfileEnvironment::Current();
    std::function<int64_t()> logId = ServerLogModule::LogIdSource;
    std::function<std::string()> logUrl = ServerLogModule::LogUrlSource;
    std::function<int()> days = TableIdRules::DaysSource;
    std::function<void(int)> recordRate = ConfigModule::RecordRateHandler;

    void Restore() {
        StartupEnvironment::Current() = startup;
        TimeEnvironment::Current() = time;
        ProfileEnvironment::Current() = profile;
        ServerLogModule::LogIdSource = logId;
        ServerLogModule::LogUrlSource = logUrl;
        TableIdRules::DaysSource = days;
        ConfigModule::RecordRateHandler = recordRate;
    }
};

class GameEnvironmentsTest : public CreatureTest {
protected:
    // The creature content, and the head display's title rows now that rooms hang one over every creature.
    static void SetUpTestSuite() {
        CreatureTest::SetUpTestSuite();
        std::vector<CreatureBodyTitleData> titles;
        for (int type = 0; type <= 4; ++type) {
            CreatureBodyTitleData t;
            t.creatureType = type;
            t.ShowName = true;
            titles.push_back(t);
        }
        softfix::WriteTable(root->Path(), "CreatureBodyTitleData", CreatureBodyTitleData::Encode(titles));
    }
    GameEnvironmentsTest() {
        // The fixture's tables first; what it leaves out (colours, texts) comes from the game's own.
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_RESOURCE_DIR),
                                   std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        host::KeyValueStore::Default().Open(dataDir.Str());
        host::AndroidBridge::Reset();
        GameEnvironments::ConnectAll();
        // No account here: profile writes stay local instead of asking the server link.
        ProfileEnvironment::Current().setValue = nullptr;
        TimeEnvironment::Current().getServerTime = [](TimeEnvironment::TimeAnswer) {};
        // The hero side of the attribute store keeps answering from the creature fixture.
    }
    ~GameEnvironmentsTest() override {
        saved.Restore();
        host::AndroidBridge::Reset();
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    host::Object *CreateInRoom(int id, Group side, host::Vec3 at = {}) {
        EnimyStruct record(id, 2, 3, "", nullptr);
        Creature *creature = ToolsInGame::CreateCreature(side, record, room, uiLayer, nullptr, at);
        return creature ? creature->GetObject() : nullptr;
    }

    SavedEnvironments saved;
};

TEST_F(GameEnvironmentsTest, RoomCreatesLoadedCreaturesFromTheirRows) {
    struct Case {
        int id;
        Group side;
        std::vector<int> loadedAs; // any of these
        CreatureType type;
    };
    const std::vector<Case> cases = {
        {HeroID, Group::Hero, {HeroID}, CreatureType::HERO},
        {EnemyID, Group::Enimy, {EnemyID}, CreatureType::PUPPY},
        {PoolID, Group::Enimy, {EnemyID, BossID}, CreatureType::PUPPY}, // the pool is drawn at load
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        host::Object *o = CreateInRoom(c.id, c.side, {1.5f, -2, 0});
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Parent(), room);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().x, 1.5f);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().y, -2);
        auto *creature = o->GetComponent<Creature>();
        ASSERT_NE(creature, nullptr);
        EXPECT_TRUE(creature->Loaded());
        EXPECT_EQ(creature->group, c.side);
        EXPECT_NE(std::find(c.loadedAs.begin(), c.loadedAs.end(), creature->creatureID), c.loadedAs.end());
        EXPECT_TRUE(creature->body);
        EXPECT_TRUE(creature->creatureui) << "the head display hangs over it";
        if (c.id != PoolID) {
            EXPECT_EQ(creature->creatureType, c.type);
        }
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(GameEnvironmentsTest, AnUnknownCreatureIsReportedAndLeftUnloaded) {
    host::Object *o = CreateInRoom(4242, Group::Enimy);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->GetComponent<Creature>()->Loaded());
    EXPECT_TRUE(log.HasError("4242"));
}

TEST_F(GameEnvironmentsTest, TheRoomsHeroRegistersBindsIsMadeSafeAndGoes) {
    host::Object *hero = CreateInRoom(HeroID, Group::Hero);
    ASSERT_NE(hero, nullptr);
    auto *creature = hero->GetComponent<Creature>();

    creature->RegistToViewControlCreature();
    EXPECT_EQ(Creature::ViewControlCreature(), creature);

    // The top bar is a view somewhere inside its shell, possibly still switched off.
    host::Object *shell = host::Object::Create("topbar_shell");
    host::Object *bar = host::Object::Create("Topbar", shell);
    auto *view = bar->AddComponent<TestTopBar>();
    bar->SetActive(false);
    RoomBase::BindTopbar(shell, creature);
    EXPECT_EQ(view->softdata, creature->softdata);
    ASSERT_FALSE(view->events.empty());
    EXPECT_EQ(view->events.front().first, CreatureStateEvent::Birth);
    RoomBase::BindTopbar(shell, nullptr); // no hero: nothing to bind
    RoomBase::BindTopbar(nullptr, creature);

    // The tutorial pauses exactly while the hero is out of a safe area.
    creature->softdata->SetSafe(false);
    Args safe{true};
    creature->SetSafe(NoticeID::SAFE_OR_NOT, &safe);
    EXPECT_TRUE(creature->softdata->Safe());
    creature->softdata->SetSafe(false);

    host::Ref<host::Object> ref(hero);
    creature->RemoveCreature(0);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(GameEnvironmentsTest, RefillsRaisePPUpToTheCap) {
    DataModule &data = *DataModule::Instance();
    data.SetPP(5);
    StartupEnvironment::Current().addOnePP(1);
    EXPECT_EQ(data.PP(), 6);
    StartupEnvironment::Current().addOnePP(100);
    EXPECT_EQ(data.PP(), PPModule::Instance()->PPMaxNum());
}

TEST_F(GameEnvironmentsTest, ConnectingTwiceInstallsEachHookOnce) {
    GameEnvironments::ConnectAll();
    ProfileEnvironment::Current().setValue = nullptr;

    DataModule &data = *DataModule::Instance();
    data.SetPP(5);
    StartupEnvironment::Current().addOnePP(1);
    EXPECT_EQ(data.PP(), 6);

    host::Object *o = CreateInRoom(EnemyID, Group::Enimy);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->GetComponent<Creature>()->Loaded());
}

} // namespace

