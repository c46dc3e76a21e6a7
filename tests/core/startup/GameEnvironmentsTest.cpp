// After ConnectAll, each hook reaches the module on its other side: rooms make real creatures from their rows,
// the hero's safe state drives the tutorial's pause, and the rate window opens the channel's store page. Every
// environment is process-wide, so the fixture puts back what it found.
#include "core/startup/GameEnvironments.h"
#include "combat/creature/CreatureFixture.h"
#include "gear/heroes/GearEnvironment.h"
#include "gear/items/ItemEnvironment.h"
#include "gear/weapons/WeaponEnvironment.h"
#include "host/platform/AndroidBridge.h"
#include "host/store/KeyValueStore.h"
#include "modes/economy/EconomyEnvironment.h"
#include "modes/logic/ProcessEnvironment.h"
#include "online/account/AccountEnvironment.h"
#include "online/sdk/SdkEnvironment.h"
#include "online/server/ServerEnvironment.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/CreatureBodyTitleData.h"
#include "ui/guide/GuideEnvironment.h"
#include "ui/guide/TutorialFrame.h"
#include "ui/settings/SettingsEnvironment.h"
#include "ui/windows/RateFrame.h"
#include "world/rooms/RoomEnvironment.h"

namespace {

using namespace NuroGame;
using namespace creaturefix;

// Everything ConnectAll writes, as it was before the test.
struct SavedEnvironments {
    // Current() hands out the live object, while these members are copies, so later writes by
    // ConnectAll do not reach them.
    RoomEnvironment room = RoomEnvironment::Current();
    EconomyEnvironment economy = EconomyEnvironment::Current();
    ServerEnvironment server = ServerEnvironment::Current();
    SettingsEnvironment settings = SettingsEnvironment::Current();
    GuideEnvironment guide = GuideEnvironment::Current();
    GearEnvironment gear = GearEnvironment::Current();
    WeaponEnvironment weapon = WeaponEnvironment::Current();
    ItemEnvironment item = ItemEnvironment::Current();
    SoftdataEnvironment softdata = SoftdataEnvironment::Current();
    CreatureEnvironment creature = CreatureEnvironment::Current();
    SdkEnvironment sdk = SdkEnvironment::Current();
    AccountEnvironment account = AccountEnvironment::Current();
    ProcessEnvironment process = ProcessEnvironment::Current();
    // These three hooks are static members of the window classes, outside any environment, so they
    // are saved one by one.
    std::function<bool()> heroUnsafe = TutorialFrame::HeroUnsafe;
    std::function<std::string()> storeLink = RateFrame::StoreLink;
    std::function<void(const std::string &)> openURL = RateFrame::OpenURL;

    // Writes the copies back through the references that Current() returns. An environment that
    // ConnectAll starts to write needs a line both here and among the members above, or its hooks
    // leak into later tests.
    void Restore() {
        RoomEnvironment::Current() = room;
        EconomyEnvironment::Current() = economy;
        ServerEnvironment::Current() = server;
        SettingsEnvironment::Current() = settings;
        GuideEnvironment::Current() = guide;
        GearEnvironment::Current() = gear;
        WeaponEnvironment::Current() = weapon;
        ItemEnvironment::Current() = item;
        SoftdataEnvironment::Current() = softdata;
        CreatureEnvironment::Current() = creature;
        SdkEnvironment::Current() = sdk;
        AccountEnvironment::Current() = account;
        ProcessEnvironment::Current() = process;
        TutorialFrame::HeroUnsafe = heroUnsafe;
        RateFrame::StoreLink = storeLink;
        RateFrame::OpenURL = openURL;
    }
};

class GameEnvironmentsTest : public CreatureTest {
protected:
    // The creature content, and the head display's title rows now that rooms hang one over every creature.
    static void SetUpTestSuite() {
        // This static function hides the base's one, so the base set-up has to be called by hand.
        // The title table is then written into the same root as the creature content.
        CreatureTest::SetUpTestSuite();
        std::vector<CreatureBodyTitleData> titles;
        // One row for each creature type from 0 to 4, all with the name shown, so whichever type a
        // test loads finds its title row.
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
        // The store is process-wide: it works on this test's directory until the destructor
        // switches it back to memory.
        host::KeyValueStore::Default().Open(dataDir.Str());
        // Empties the list of recorded calls, so a test can count its own from zero.
        host::AndroidBridge::Reset();
        GameEnvironments::ConnectAll();
        // The hero side of the attribute store keeps answering from the creature fixture.
        SoftdataEnvironment::Current() = saved.softdata;
    }
    // Runs before the base fixture's destructor and while saved still exists, so the hooks are
    // already back when the base cleans up.
    ~GameEnvironmentsTest() override {
        saved.Restore();
        host::AndroidBridge::Reset();
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    // Goes through the createCreature hook, as a room would, instead of building the creature
    // directly. The position is local to the room and defaults to its origin; the result is passed
    // on unchecked, so callers test it for null.
    host::Object *CreateInRoom(int id, Group side, host::Vec3 at = {}) {
        EnimyStruct record(id, 2, 3, "", nullptr);
        return RoomEnvironment::Current().createCreature(side, record, room, uiLayer, nullptr, at);
    }

    // Initialised after the base fixture's constructor but before this class's constructor body.
    // It therefore holds what the base installed, including its softdata hooks, and nothing that
    // ConnectAll wrote.
    SavedEnvironments saved;
};

TEST_F(GameEnvironmentsTest, RoomCreatesLoadedCreaturesFromTheirRows) {
    struct Case {
        int id;
        Group side;
        // More than one id is allowed because a pool id is replaced by one of its members when the
        // creature loads.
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
        // The creature's own id is compared, not the requested one: asking for PoolID must end as
        // EnemyID or BossID.
        EXPECT_NE(std::find(c.loadedAs.begin(), c.loadedAs.end(), creature->creatureID), c.loadedAs.end());
        EXPECT_TRUE(creature->body);
        EXPECT_TRUE(creature->creatureui) << "the head display hangs over it";
        // A pool may draw either of two creatures, so the type is checked only where the id is
        // fixed.
        if (c.id != PoolID) {
            EXPECT_EQ(creature->creatureType, c.type);
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(GameEnvironmentsTest, AnUnknownCreatureIsReportedAndLeftUnloaded) {
    host::Object *o = CreateInRoom(4242, Group::Enimy);
    // An unknown id still yields an object with a Creature on it; only Loaded() and the logged id
    // tell the caller that no row was found.
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->GetComponent<Creature>()->Loaded());
    EXPECT_TRUE(log.HasError("4242"));
}

TEST_F(GameEnvironmentsTest, HeroHooksRegisterBindMakeSafeAndRemove) {
    RoomEnvironment &env = RoomEnvironment::Current();
    host::Object *hero = CreateInRoom(HeroID, Group::Hero);
    ASSERT_NE(hero, nullptr);
    auto *creature = hero->GetComponent<Creature>();
    // Creating a hero is not enough: the tutorial hook looks at the registered one, and without it
    // answers false.
    EXPECT_FALSE(TutorialFrame::HeroUnsafe()) << "no registered hero yet";

    env.registerHero(hero);
    EXPECT_EQ(Creature::ViewControlCreature(), creature);

    // The top bar is a view somewhere inside its shell, possibly still switched off.
    host::Object *shell = host::Object::Create("topbar_shell");
    host::Object *bar = host::Object::Create("Topbar", shell);
    auto *view = bar->AddComponent<TestTopBar>();
    // Switched off on purpose, so binding has to search the shell's children and include inactive
    // ones.
    bar->SetActive(false);
    env.bindTopbar(shell, hero);
    // The view shares the creature's attribute store, not a copy, and hears Birth as its first
    // event.
    EXPECT_EQ(view->softdata, creature->softdata);
    ASSERT_FALSE(view->events.empty());
    EXPECT_EQ(view->events.front().first, CreatureStateEvent::Birth);
    // Neither call has a pair to bind; both just have to return.
    env.bindTopbar(shell, nullptr); // no hero: nothing to bind
    env.bindTopbar(nullptr, hero);

    // The tutorial pauses exactly while the hero is out of a safe area.
    creature->softdata->SetSafe(false);
    EXPECT_TRUE(TutorialFrame::HeroUnsafe());
    env.setSafe(hero);
    EXPECT_TRUE(creature->softdata->Safe());
    EXPECT_FALSE(TutorialFrame::HeroUnsafe());
    // Made unsafe again before the removal. Otherwise the last check would pass on the safe state
    // alone and say nothing about the removed hero.
    creature->softdata->SetSafe(false);
    EXPECT_TRUE(TutorialFrame::HeroUnsafe());

    // The raw pointer cannot show that its object is gone; the Ref turns false.
    host::Ref<host::Object> ref(hero);
    env.removeCreature(hero);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(TutorialFrame::HeroUnsafe()) << "a removed hero no longer holds the game";
}

TEST_F(GameEnvironmentsTest, ConnectingTwiceInstallsEachHookOnce) {
    // The fixture's constructor has already connected once, so this is the second time.
    GameEnvironments::ConnectAll();
    // The second ConnectAll overwrote the softdata hooks too, so the creature fixture's are put
    // back once more.
    SoftdataEnvironment::Current() = saved.softdata;

    ServerLogModule &serverLog = *ServerLogModule::Instance();
    const size_t queued = serverLog.Queue().size();
    // The three numbers are queued as "[2-2-7]". A hook installed twice would add two entries, and
    // the size check would see queued + 2.
    RoomEnvironment::Current().pushRecord({2, 2, 7});
    ASSERT_EQ(serverLog.Queue().size(), queued + 1);
    EXPECT_EQ(serverLog.Queue().back(), "[2-2-7]");

    host::Object *o = CreateInRoom(EnemyID, Group::Enimy);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->GetComponent<Creature>()->Loaded());
}

TEST_F(GameEnvironmentsTest, RateWindowOpensTheChannelsStorePage) {
    struct Case {
        int channel;
        std::string link;
    };
    for (const Case &c : std::vector<Case>{
             {0, "https://store.nuro.invalid/app/nuro"}, {995, "https://apps.nuro.invalid/app/nuro"}, {7, ""}}) {
        SCOPED_TRACE(c.channel);
        // StoreLink asks for the channel at each call, so replacing this hook changes the link
        // without connecting again.
        SdkEnvironment::Current().channelId = [&c] { return c.channel; };
        // Channels 0 and 995 have a page of their own; 7 has none and gives an empty link.
        EXPECT_EQ(RateFrame::StoreLink(), c.link);
    }
    RateFrame::OpenURL("https://store.nuro.invalid/app/nuro");
    // Exactly one call: looking up the three links did not touch the bridge, only opening did.
    ASSERT_EQ(host::AndroidBridge::Calls().size(), 1u);
    EXPECT_EQ(host::AndroidBridge::Calls()[0].argument, "https://store.nuro.invalid/app/nuro");
}

TEST_F(GameEnvironmentsTest, HooksLeaveEmptyAnswersWhenNothingIsThere) {
    RoomEnvironment &env = RoomEnvironment::Current();
    // With a null object each of these hooks returns without doing anything.
    env.registerHero(nullptr);
    env.setSafe(nullptr);
    env.removeCreature(nullptr);
    host::Object *plain = host::Object::Create("not a creature");
    host::Ref<host::Object> ref(plain);
    // An object without a Creature is not taken as the hero, which the null view control creature
    // at the end confirms.
    env.registerHero(plain);
    env.removeCreature(plain); // still goes away, as the room's own removal would
    // No Step is needed here, unlike in the hero test: the plain object is gone as soon as the
    // hook returns.
    EXPECT_FALSE(ref);
    EXPECT_EQ(Creature::ViewControlCreature(), nullptr);
}

} // namespace
