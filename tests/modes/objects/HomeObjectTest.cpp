// The home city's statues and main chest, made by the factory from their rows on the shipped templates and
// art, against the real hero, leaderboard and main-chest modules; the leaderboard reads a real local server.
#include "ObjectTables.h"
#include "core/profile/DataModule.h"
#include "core/tools/ToolsInGame.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/net/Http.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/platform/Settings.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Text.h"
#include "modes/objects/NPC_Gold_HeadUI.h"
#include "modes/objects/NPC_Hero.h"
#include "modes/objects/NPC_MainBox.h"
#include "modes/objects/NPC_Topn.h"
#include "online/account/ChannelSDK.h"
#include "online/live/Status.h"
#include "online/server/ServerModule.h"
#include "tables/rows/texts/LanguageData.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"
#include "world/WorldFixture.h"

#include <sstream>

using namespace NuroGame;
using nurotest::NoticeLog;

namespace {

using Ints = std::vector<std::vector<int>>;

// Shared ground for the statues and the main chest: objects come from the factory by key, and the
// profile is changed through Data() and MakeCurrent. TopnTest and MainChestTest build on it, so a
// change to its set-up or teardown reaches them as well.
class HomeObjectTest : public nurotest::WorldTest {
protected:
    // The two texts differ from their keys, "New" against "New!" for instance. A label that showed
    // its raw key instead of the looked-up text would therefore fail the tests.
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::WriteObjectTables(root->Path());
        LanguageData newText;
        newText.key = "New";
        newText.english = "New!";
        LanguageData ready;
        ready.key = "get_weapon_box";
        ready.english = "Chest ready";
        nurotest::TableAssets(root->Path()).Write(std::vector<LanguageData>{newText, ready});
    }
    static void TearDownTestSuite() { DropRoot(); }

    HomeObjectTest() { host::KeyValueStore::Default().Open(dataDir.Str()); }
    // Destroying the modules drops the current hero, owned heroes and chest counts that a test
    // set, so the next one starts with new modules. They go before the store is switched, so none
    // of them lives to see the in-memory one.
    ~HomeObjectTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    // Gives null both when the row makes no object and when the object lacks the wanted component,
    // so a test that needs the object should assert before using it.
    template <class T> T *Make(const std::string &key) {
        host::Object *o = ToolsInGame::CreateNPCNEW(key, parent, nullptr);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A trigger circle on the hero's hit box layer, standing at p.
    host::Object *Hero(host::Vec2 p) {
        host::Object *o = host::Object::Create("hero");
        o->SetLayer(host::Physics::NameToLayer("hero_hitbox"));
        o->AddComponent<host::Rigidbody2D>()->SetBodyType(host::BodyType::Kinematic);
        auto *c = o->AddComponent<host::CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetTrigger(true);
        o->GetTransform().SetPosition(p);
        return o;
    }
    // Shown and Hidden each ask for all three parts: the art, the blocking circle and the action
    // range. They are not opposites, because a statue with only some parts switched on fails both.
    static bool Shown(NPC_New *npc) {
        return npc->Armature()->GetObject()->ActiveSelf() && npc->collision->Enabled() && npc->active->Enabled();
    }
    static bool Hidden(NPC_New *npc) {
        return !npc->Armature()->GetObject()->ActiveSelf() && !npc->collision->Enabled() && !npc->active->Enabled();
    }
    DataModule &Data() { return *DataModule::Instance(); }
    // The notice has to come last. Statues look up the current hero when they hear it, and sent
    // earlier it would make them read the old one. UsedHero is the step that counts the hero as
    // played, which later takes its badge away.
    void MakeCurrent(int hero) {
        Data().SetCurrentHero(hero);
        HerosModule::Instance()->UsedHero(hero);
        NoticeUI::Broadcast(NoticeID::UPDATE_HEROS);
    }

    host::Object *parent = host::Object::Create("units");
};

// The knight's row stands for hero 6001 and the ranger's for 6002. Exactly one of them is the
// current hero at any time here, so exactly one statue should be missing.
TEST_F(HomeObjectTest, TheCurrentHerosStatueIsHiddenAndAnotherHeroMadeCurrentSwapsThemAtOnce) {
    Data().SetCurrentHero(6001);
    auto *knight = Make<NPC_Hero>("knight");
    auto *ranger = Make<NPC_Hero>("ranger");
    ASSERT_TRUE(knight && ranger);
    EXPECT_EQ(knight->creatureID, 6001);
    EXPECT_TRUE(Hidden(knight));
    EXPECT_TRUE(Shown(ranger));
    EXPECT_EQ(ranger->Armature()->LastAnimationName(), "normal") << "not owned: the grey statue";
    // The current hero counts as owned, so even its hidden statue already holds the name of the
    // owned look's animation.
    EXPECT_EQ(knight->start, "own_start");

    Data().SetHeroState(6002, 1);
    MakeCurrent(6002);
    // No frame is stepped after the notice, so the swap has to happen inside the broadcast itself.
    EXPECT_TRUE(Shown(knight));
    EXPECT_TRUE(Hidden(ranger));
    EXPECT_EQ(knight->Armature()->LastAnimationName(), "own_normal");
    // Looks again after some frames, to make sure that no later update of the statues undoes the
    // swap.
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(knight));
    EXPECT_TRUE(Hidden(ranger));
}

// The badge needs both conditions: the ranger is owned but has not been played, while the knight
// is the current hero and so counts as played.
TEST_F(HomeObjectTest, AnOwnedHeroNeverPlayedCarriesTheNewBadgeUntilItHasBeenCurrentOnce) {
    Data().SetCurrentHero(6001);
    Data().SetHeroState(6002, 1);
    auto *ranger = Make<NPC_Hero>("ranger");
    auto *knight = Make<NPC_Hero>("knight");
    ASSERT_TRUE(ranger->tips && knight->tips);
    EXPECT_TRUE(ranger->tips->GetObject()->ActiveSelf());
    EXPECT_EQ(ranger->text->GetText(), "New!");
    EXPECT_EQ(ranger->tips->LastAnimationName(), "start");
    EXPECT_EQ(ranger->Armature()->LastAnimationName(), "own_normal");
    EXPECT_FALSE(knight->tips->GetObject()->ActiveSelf()) << "the current hero has been played";

    // Making the ranger's hero current marks it as played. The second switch brings its statue
    // back into view, so the missing badge can't be put down to the whole statue being hidden.
    MakeCurrent(6002);
    MakeCurrent(6001);
    EXPECT_FALSE(ranger->tips->GetObject()->ActiveSelf());
    EXPECT_TRUE(Shown(ranger));
}

// This statue answers to two rules at different moments. A look at creation or on a change of
// heroes goes by the current hero, and a later one goes by the easter egg.
TEST_F(HomeObjectTest, TheBrenloStatueFollowsItsEasterEggEvenWhileItsHeroIsCurrent) {
    Data().SetCurrentHero(6001);
    auto *brenlo = Make<NPC_Hero>("brenlo1");
    EXPECT_TRUE(Shown(brenlo)) << "the first look knows only the current hero";
    StepSeconds(0.15);
    EXPECT_TRUE(Hidden(brenlo)) << "egg 5 is still locked";

    // Setting the egg only changes the profile. The notice makes the statue look again, and it
    // shows without waiting for a frame.
    Data().Seteasteregg(NPC_Hero::BrenloEasteregg);
    NoticeUI::Broadcast(NoticeID::NPC_BRENLO);
    EXPECT_TRUE(Shown(brenlo));

    Data().SetHeroState(6003, 1);
    // The change of heroes hides the statue at once like any other, and the later look shows it
    // again because the egg is unlocked.
    MakeCurrent(6003);
    EXPECT_TRUE(Hidden(brenlo));
    StepSeconds(0.15);
    EXPECT_TRUE(Shown(brenlo));
}

TEST_F(HomeObjectTest, WalkingUpToAStatueOffersThatHerosWindow) {
    NoticeLog notices;
    notices.Watch(NoticeID::NPC_IN);
    notices.Watch(NoticeID::NPC_OUT);
    Data().SetCurrentHero(6001);
    auto *ranger = Make<NPC_Hero>("ranger");
    ranger->GetObject()->GetTransform().SetPosition({5, 5});
    // The hero starts out of range so that the NPC_IN comes from walking in, and the statue has a
    // few frames to set up its circles.
    host::Object *hero = Hero({20, 20});
    StepFrames(3);
    hero->GetTransform().SetPosition({5.5f, 5});
    StepFrames(3);
    // The notice carries the window, 14, and the hero that the statue stands for, so the window
    // knows whom to show.
    EXPECT_EQ(notices.Ints(NoticeID::NPC_IN), (Ints{{14, 6002}}));
    EXPECT_TRUE(ranger->isnearing);
    EXPECT_EQ(ranger->Armature()->LastAnimationName(), "start");

    // Buying the hero while standing there turns the statue to its coloured look without leaving.
    Data().SetHeroState(6002, 1);
    // The statue keeps its near state through the update: it goes from "start" to "own_start", not
    // to the resting "own_normal" that it takes once the hero has left.
    NoticeUI::Broadcast(NoticeID::UPDATE_HEROS);
    EXPECT_EQ(ranger->Armature()->LastAnimationName(), "own_start");

    hero->GetTransform().SetPosition({20, 20});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_OUT), (Ints{{14, 6002}}));
    EXPECT_FALSE(ranger->isnearing);
    EXPECT_EQ(ranger->Armature()->LastAnimationName(), "own_normal");
}

// ---------------------------------------------------------------- leaderboard statues

// The leaderboard statues against a local server that knows last week's board, with the player logged in.
class TopnTest : public HomeObjectTest {
protected:
    // Order matters here. The settings are made current and the server is started before its
    // address is taken, and the address is in place before the module logs in.
    TopnTest() : settings(host::Settings::Generate()) {
        host::Settings::SetCurrent(settings);
        server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
        EXPECT_GT(server->Start(0), 0);
        ServerModule::LaunchURL = server->BaseUrl();
        ChannelSDK::Instance().Reset();
        ServerModule *link = ServerModule::Instance();
        std::string ticket;
        // The reply arrives later, while Settle runs, and is written through a reference to a
        // local variable. Settle must therefore finish before the ticket is read and before the
        // constructor ends.
        link->Login("994@7", server->LoginToken("7"), [&ticket](bool ok, const nlohmann::json &reply) {
            if (ok)
                ticket = reply.value("ticket", "");
        });
        Settle();
        EXPECT_FALSE(ticket.empty());
        // The callback only keeps the ticket in the local variable. These two assignments are what
        // give the module its identity for the leaderboard requests.
        link->Gid = "994@7";
        link->Ticket = ticket;
    }
    // Takes things down from the client's side to the server's: open requests are cancelled and
    // connections closed before the modules and then the server go, so no late answer reaches a
    // destroyed module. The base destructor then calls DestroyInstance a second time, with the
    // instance already gone.
    ~TopnTest() override {
        host::Http::CancelAll();
        host::Http::CloseConnections();
        RootModule::DestroyInstance();
        server.reset();
        ServerModule::LaunchURL.clear();
        ChannelSDK::Instance().Reset();
        host::Settings::SetCurrent(std::nullopt);
    }
    // Runs two rounds, because handling the first answers or stepping a frame can send new
    // requests. A longer chain of requests would need another call.
    void Settle() {
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        Step();
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        Step();
    }
    // Runs a developer command on the store of the running server, so the change shows in its next
    // answers. On a failure the command's own error text goes into the test's message.
    void Command(std::vector<std::string> args) {
        std::stringstream out, err;
        int rc = server->WithStore(
            [&](devserver::Store &store) { return devserver::Commands::Run(store, settings, args, out, err); });
        EXPECT_EQ(rc, 0) << err.str();
    }
    // Last week's board: these players, best first.
    void LastWeek(const std::vector<std::pair<std::string, int>> &leaders) {
        // Scores fall by one per player, so the order of the list becomes the ranking: the first
        // gets 1000 and the second 999. The ids run from 994@101 upwards and stay clear of the
        // logged-in player's 994@7.
        int64_t score = 1000;
        int n = 1;
        for (auto &[name, hero] : leaders) {
            Status s;
            s.NickName = name;
            s.HeroID = hero;
            const std::string gid = "994@" + std::to_string(100 + n++);
            Command({"set-value", "--gid", gid, "--key", "score", "--value", std::to_string(score--)});
            Command({"set-value", "--gid", gid, "--key", "status", "--value", s.Encode()});
        }
        // The scores are entered for the running week first, and the rotation then turns that week
        // into the last one. Rotating earlier would leave last week's board without them.
        Command({"rotate-week"});
    }
    static int Bodies(NPC_Topn *statue) { return static_cast<int>(statue->heronode->ChildCount()); }

    // Declared before the server, which is built from these settings, so they also outlive it when
    // the members are destroyed.
    host::Settings settings;
    std::unique_ptr<devserver::GameServer> server;
};

TEST_F(TopnTest, LastWeeksLeadersStandOnTheirPodiumsAndOnlyFilledRanksOfferTheBoard) {
    // Two leaders for three podiums leave the third rank empty on purpose.
    LastWeek({{"Ace", 6001}, {"Bee", 6002}});
    NoticeLog notices;
    notices.Watch(NoticeID::NPC_IN);
    notices.Watch(NoticeID::NPC_OUT);
    NPC_Topn *statues[3];
    for (int rank = 1; rank <= 3; ++rank) {
        statues[rank - 1] = Make<NPC_Topn>("topn" + std::to_string(rank));
        ASSERT_NE(statues[rank - 1], nullptr);
        // The statues stand at x 5, 10 and 15, far enough apart for the hero to be in one range at
        // a time.
        statues[rank - 1]->GetObject()->GetTransform().SetPosition({5.0f * rank, 5});
    }
    EXPECT_EQ(statues[2]->rank, 3);
    Settle(); // the first statue asked for the boards; their answers update every statue
    StepSeconds(0.15);

    EXPECT_EQ(statues[0]->text->GetText(), "Ace");
    EXPECT_EQ(statues[1]->text->GetText(), "Bee");
    EXPECT_EQ(statues[2]->text->GetText(), "");
    ASSERT_TRUE(statues[0]->body && statues[1]->body);
    EXPECT_EQ(statues[0]->body->ArmatureName(), "hero_6001");
    EXPECT_EQ(statues[1]->body->ArmatureName(), "hero_6002");
    EXPECT_EQ(statues[0]->body->LastAnimationName(), "own_normal");
    EXPECT_FALSE(statues[2]->body);
    EXPECT_TRUE(statues[0]->active->Enabled());
    EXPECT_FALSE(statues[2]->active->Enabled()) << "the board has no third place";

    // The call goes past the disabled range straight to the action, so the empty podium has to
    // refuse by itself.
    statues[2]->ActiveUI();
    EXPECT_EQ(notices.Count(NoticeID::NPC_IN), 0u);

    host::Object *hero = Hero({5.5f, 5});
    StepFrames(3);
    // The second number is the statue's rank, not the hero it shows.
    EXPECT_EQ(notices.Ints(NoticeID::NPC_IN), (Ints{{92, 1}}));
    EXPECT_TRUE(statues[0]->Active());
    EXPECT_EQ(statues[0]->body->LastAnimationName(), "own_start");
    EXPECT_EQ(statues[0]->Armature()->LastAnimationName(), "start");
    hero->GetTransform().SetPosition({30, 30});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_OUT), (Ints{{92, 1}}));
    EXPECT_EQ(statues[0]->body->LastAnimationName(), "own_normal");

    // Every later answer rebuilds the leader's hero: there is never more than one.
    NoticeUI::Broadcast(NoticeID::TOPN_UPDATED);
    NoticeUI::Broadcast(NoticeID::TOPN_UPDATED);
    // Counted with no frame in between, so an old body that was only marked for removal at the end
    // of the frame would still be found here as an extra child.
    EXPECT_EQ(Bodies(statues[0]), 1);
    EXPECT_EQ(Bodies(statues[2]), 0);
}

// ---------------------------------------------------------------- main chest

class MainChestTest : public HomeObjectTest {
protected:
    MainBoxModule &Box() { return *MainBoxModule::Instance(); }
    // The chest with its label, which it makes on its first frame.
    NPC_MainBox *MakeChest() {
        auto *chest = Make<NPC_MainBox>("mainbox");
        EXPECT_NE(chest, nullptr);
        // The label appears in this step. Label reads through headui without checking it, so it
        // should be used only on a chest that has had its first frame.
        Step();
        EXPECT_TRUE(chest->headui);
        return chest;
    }
    // The same text shows the ready message while a chest waits and the time left while none does.
    static std::string Label(NPC_MainBox *chest) { return chest->headui->timecount->GetText(); }
};

TEST_F(MainChestTest, AWaitingChestOffersItsActionOpensOnceAndThenShowsItselfOpened) {
    NoticeLog notices;
    notices.Watch(NoticeID::NPC_IN);
    notices.Watch(NoticeID::ADD_FRAME);
    // Set before the chest is made, so that it finds a waiting chest on its first look.
    Data().SetMainBox(1);
    NPC_MainBox *chest = MakeChest();
    EXPECT_EQ(chest->Armature()->ArmatureName(), "mainbox_1");
    EXPECT_TRUE(chest->active->Enabled());
    EXPECT_EQ(Label(chest), "Chest ready");
    EXPECT_TRUE(chest->headui->GetObject()->ActiveSelf());

    chest->GetObject()->GetTransform().SetPosition({5, 5});
    Hero({5.5f, 5});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_IN), (Ints{{50, 0}}));
    EXPECT_EQ(chest->Armature()->LastAnimationName(), "start");

    NoticeUI::Broadcast(NoticeID::MAINBOX_OPEN);
    EXPECT_EQ(notices.Ints(NoticeID::ADD_FRAME), (Ints{{93, 1}})) << "the main-chest window of the level's quality";
    // Opening uses up the one waiting chest. That is why the second notice below finds nothing to
    // open and adds no second window.
    EXPECT_EQ(Data().MainBox(), 0);
    EXPECT_TRUE(Box().IsOpend());
    // With no frame stepped since the notice, the animation, the range and the label must all have
    // changed inside the broadcast.
    EXPECT_EQ(chest->Armature()->LastAnimationName(), "after");
    EXPECT_FALSE(chest->active->Enabled());
    EXPECT_FALSE(chest->headui->GetObject()->ActiveSelf());

    NoticeUI::Broadcast(NoticeID::MAINBOX_OPEN);
    EXPECT_EQ(notices.Count(NoticeID::ADD_FRAME), 1u);
}

// Having no chest is not the same as having just opened one: here the art stays at "normal" and
// the label counts down, while opening leaves "after" and hides the label.
TEST_F(MainChestTest, WithoutAChestTheLabelCountsDownAndTheNextChestShowsWithinAFrame) {
    Data().SetMainBox(1);
    Box().Del(1); // the chest was taken, the refill runs
    NPC_MainBox *chest = MakeChest();
    EXPECT_FALSE(chest->active->Enabled());
    EXPECT_EQ(chest->Armature()->LastAnimationName(), "normal");
    EXPECT_NE(Label(chest), "Chest ready");
    // The expected text is taken from the module, since a countdown has no fixed value to compare
    // with.
    EXPECT_EQ(Label(chest), Box().NextTime());
    EXPECT_TRUE(chest->oldtiming);

    // The test sends no notice of its own after adding the chest. One frame is all the object gets
    // to turn its label and range over.
    Box().AddOne(1);
    Step();
    EXPECT_EQ(Label(chest), "Chest ready");
    EXPECT_TRUE(chest->active->Enabled());
    EXPECT_FALSE(chest->oldtiming);
}

TEST_F(MainChestTest, ALevelUpRebuildsTheChestWithItsLabelInTheNewArt) {
    Data().SetMainBox(1);
    NPC_MainBox *chest = MakeChest();
    // Kept only to compare addresses. The object may be gone after the level-up, so this pointer
    // must not be followed.
    host::Object *first = chest->Armature()->GetObject();
    // The new art is in place when this call returns, while the label needs the following frame,
    // just as on a newly made chest.
    Box().LevelUp();
    ASSERT_NE(chest->Armature(), nullptr);
    EXPECT_EQ(chest->level, 2);
    EXPECT_EQ(chest->Armature()->ArmatureName(), "mainbox_2");
    EXPECT_NE(chest->Armature()->GetObject(), first);
    // Finding a single armature proves that the old art left at once instead of staying beside the
    // new one.
    EXPECT_EQ(chest->GetObject()->GetComponentsInChildren<host::Armature>().size(), 1u);
    Step();
    ASSERT_TRUE(chest->headui);
    // The label hangs in a slot of the art itself, so a rebuild that kept the old label would
    // leave it tied to the removed armature.
    EXPECT_EQ(chest->headui->GetObject()->Parent(), chest->Armature()->GetSlotDisplay("slot0"));
    EXPECT_EQ(Label(chest), "Chest ready");
}

} // namespace
