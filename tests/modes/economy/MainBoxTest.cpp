/*
 * Tests the main chest, first through its module and then through its window. Opening takes the
 * waiting chest and starts a refill, whose callback puts one back after the interval; the contents
 * are rolled separately, from the group that the profile's roll count and chest level select. The
 * window rolls when it opens, may roll again for diamonds or a video, and grants the last roll on
 * OK. Both fixtures listen to window notices and keep copies of their arguments, so the tests read
 * what would be shown from those lists.
 */
#include "EconomyFixture.h"

#include "base/bus/NoticeUI.h"
#include "combat/fight/FightModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/items/Item.h"
#include "host/codec/Random.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "modes/economy/MainBoxLogic.h"
#include "online/sdk/AdModule.h"

using namespace NuroGame;
using economytest::EconomyTest;
using economytest::kInterval;

namespace {

using T3 = std::vector<std::tuple<int, int, int>>;

// Turns items into plain (type, id, value) tuples in list order, so that lists compare by content
// rather than by pointer.
T3 Triples(const ItemObjList &list) {
    T3 out;
    for (auto &item : list)
        out.emplace_back(item->itemType, item->itemID, item->itemValue);
    return out;
}

class MainBoxTest : public EconomyTest {
protected:
    MainBoxTest() {
        box = MainBoxModule::Instance();
        // The callback looks the module up when it fires instead of capturing box, which would be
        // stale once RootModule::DestroyInstance has run.
        Refills().AddCallback(MainBoxModule::RefillKey, [](int n) { MainBoxModule::Instance()->AddOne(n); });
        // Static, so the address handed to Bind stays valid after the constructor returns.
        static const char key = 0;
        // The arguments are copied, so the tests can still read them when the notice is over.
        frameCall = NoticeCall::Bind(this, &key, [this](NoticeID, Args *args) { frames.push_back(*args); });
        NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, frameCall);
    }
    // The handler writes to frames, so it is unregistered here, before the members and then the
    // base fixture's modules go.
    ~MainBoxTest() override { NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, frameCall); }
    // The roll's draws come from the game's generator: the seed fixes the material picks.
    static void Seed(int seed) { host::Random::InitState(seed); }
    // Valid until a test destroys the root module; after that the module has to be fetched through
    // Instance() again.
    MainBoxModule *box = nullptr;
    std::vector<Args> frames;
    NoticeCall frameCall;
};

} // namespace

TEST_F(MainBoxTest, OpeningUsesTheChestAndStartsTheRefill) {
    EXPECT_EQ(Data().MainBox(), 1); // a new profile has one waiting
    EXPECT_FALSE(box->IsOpend());
    // Read before the opening; the manual clock does not move in between, so the refill must carry
    // exactly this time.
    int64_t openedAt = Now();
    box->OpenBox();
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].size(), 2u);
    EXPECT_EQ(ArgsTool::Get<int>(&frames[0], 0), Tools::FRAME_ID_MAINBOX_FRAME);
    // The quality leaves as the table's holder and arrives as a plain int.
    ASSERT_NE(std::any_cast<int>(&frames[0][1]), nullptr);
    EXPECT_EQ(std::any_cast<int>(frames[0][1]), 1);
    EXPECT_EQ(Data().MainBox(), 0);
    EXPECT_TRUE(box->IsOpend());
    EXPECT_EQ(Data().TimeEventList(), (std::vector<TimeEvent>{{MainBoxModule::RefillKey, openedAt}}));
    EXPECT_EQ(box->NextTime(), "1:40");

    // Nothing waits: no window, the refill clock untouched.
    Play(30);
    box->OpenBox();
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(Data().TimeEventList(), (std::vector<TimeEvent>{{MainBoxModule::RefillKey, openedAt}}));

    // One interval after the opening the next chest is there and the refill stops; the chest still shows
    // opened until the next arrival in the home city.
    Play(kInterval - 30 + 1);
    // 30 and then 71 seconds have passed, 101 since the opening and so just past the interval of
    // 100. Had the second press restarted the refill, the chest would still be missing.
    EXPECT_EQ(Data().MainBox(), 1);
    EXPECT_FALSE(Refills().Have(MainBoxModule::RefillKey));
    EXPECT_EQ(box->NextTime(), "0:00");
    EXPECT_TRUE(box->IsOpend());
}

TEST_F(MainBoxTest, CountStaysBetweenZeroAndOne) {
    Data().SetMainBox(0);
    Refills().Register(MainBoxModule::RefillKey);
    // Three at once still leave one chest. Reaching the cap also ends the refill registered above.
    box->AddOne(3);
    EXPECT_EQ(Data().MainBox(), 1);
    EXPECT_FALSE(Refills().Have(MainBoxModule::RefillKey));
    box->AddOne(1);
    EXPECT_EQ(Data().MainBox(), 1);
    // Taking five from one stops at 0, and an empty count starts the refill again.
    box->Del(5);
    EXPECT_EQ(Data().MainBox(), 0);
    EXPECT_TRUE(Refills().Have(MainBoxModule::RefillKey));

    // Arriving home: a running refill keeps the count; none running means a chest waits.
    box->CheckMainBox();
    EXPECT_EQ(Data().MainBox(), 0);
    // A count of 0 with no refill running would never fill up by itself; CheckMainBox ends that
    // state by setting the count to 1.
    Refills().UnReginster(MainBoxModule::RefillKey);
    box->CheckMainBox();
    EXPECT_EQ(Data().MainBox(), 1);
}

TEST_F(MainBoxTest, FirstChestRollsTheFirstTimeGroupThenTheLevelsOwn) {
    EXPECT_EQ(Data().MainBoxTimes(), 1);
    // The roll itself moves MainBoxTimes from 1 to 2, so asking for the contents is not a plain
    // read: a second call rolls anew, and from another group.
    EXPECT_EQ(Triples(box->GetMainBoxDrop()), (T3{{Item::Gold, 0, 100}}));
    EXPECT_EQ(Data().MainBoxTimes(), 2);
    // A reroll of that first chest already rolls the level's group.
    Seed(8); // picks 701, then 700
    EXPECT_EQ(Triples(box->GetMainBoxDrop()),
              (T3{{Item::Gold, 0, 50}, {Item::Material, 701, 1}, {Item::Material, 700, 1}}));
    // Equal picks stay two entries of value 1; they are not merged into one of value 2.
    Seed(5); // picks 701 twice
    EXPECT_EQ(Triples(box->GetMainBoxDrop()),
              (T3{{Item::Gold, 0, 50}, {Item::Material, 701, 1}, {Item::Material, 701, 1}}));
}

TEST_F(MainBoxTest, LevelPicksTheRowAndStopsAtTheLastOne) {
    int levelUps = 0;
    static const char key = 0;
    // The handler captures the local levelUps by reference, so it is unregistered inside the test.
    NoticeCall call = NoticeCall::Bind(this, &key, [&](NoticeID, Args *) { ++levelUps; });
    NoticeUI::RegisterNotice(NoticeID::MAINBOX_LEVELUP, call);
    EXPECT_EQ(box->GetLevel(), 1);
    EXPECT_EQ(box->LevelUpCost(), 100);
    EXPECT_TRUE(box->CanLevelUp());
    box->LevelUp();
    NoticeUI::UnRegisterNotice(NoticeID::MAINBOX_LEVELUP, call);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Data().MainCityBoxLv(), 2);
    EXPECT_EQ(box->LevelUpCost(), 300);
    // Level 2 still reports its price of 300, but no level 3 row follows, so the price alone does
    // not tell whether a raise is possible.
    EXPECT_FALSE(box->CanLevelUp());
    // Past the first roll, so the level's own group 502 is used: 80 gold and no materials.
    Data().SetMainBoxTimes(2);
    EXPECT_EQ(Triples(box->GetMainBoxDrop()), (T3{{Item::Gold, 0, 80}}));
    box->OpenBox();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&frames[0], 1), 2);

    // A level the table lacks: nothing to roll, no price, no raise, and the table says so.
    Data().SetMainCityBoxLv(9);
    // The profile takes level 9 as it is, so the module has to cope with a missing row on each of
    // these calls.
    EXPECT_TRUE(box->GetMainBoxDrop().empty());
    EXPECT_EQ(box->LevelUpCost(), 0);
    EXPECT_FALSE(box->CanLevelUp());
    EXPECT_TRUE(log.HasError("MainBoxData"));
}

TEST_F(MainBoxTest, OpenedFlagIsKeptOnlyWithTheSavedRun) {
    box->OpenBox();
    RootModule::DestroyInstance(); // a restart without a saved run
    // The refill module was destroyed with the others, so it is set up again. The fixture's
    // callback is not added again; nothing below waits for a refill.
    TimeOnlineModule::Instance()->InitModule();
    EXPECT_FALSE(MainBoxModule::Instance()->IsOpend());

    // The first opening left the count at 0, where OpenBox does nothing, so a chest is put back
    // first.
    Data().SetMainBox(1);
    MainBoxModule::Instance()->OpenBox();
    // OpenBox alone keeps the flag in memory; this call stores it, and so the next module reads it
    // as opened.
    MainBoxModule::Instance()->SaveMainBox();
    RootModule::DestroyInstance();
    EXPECT_TRUE(MainBoxModule::Instance()->IsOpend());
    // Clears the flag in the running module as well as the stored record.
    MainBoxModule::Instance()->RemoveOpenedRecord();
    EXPECT_FALSE(MainBoxModule::Instance()->IsOpend());
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::MainBoxOpened));

    // A damaged flag reads as closed and stays stored as it was.
    host::KeyValueStore::Default().SetString("MainBoxOpened", "%%");
    // The running module already holds its flag, so a new one is needed to read the damaged text.
    RootModule::DestroyInstance();
    EXPECT_FALSE(MainBoxModule::Instance()->IsOpend());
    EXPECT_TRUE(log.HasError("MainBoxOpened"));
    EXPECT_EQ(host::KeyValueStore::Default().GetString("MainBoxOpened"), "%%");
}

namespace {

// The chest window without its opening (no armature): the contents come at once.
class MainBoxWindowTest : public MainBoxTest {
protected:
    MainBoxWindowTest() {
        static const char key = 0;
        // Keeps the id of each window asked to close, in order, so the tests can check the closing
        // sequence too.
        closeCall =
            NoticeCall::Bind(this, &key, [this](NoticeID, Args *a) { closed.push_back(ArgsTool::Get<int>(a, 0)); });
        NoticeUI::RegisterNotice(NoticeID::FRAME_CLOSE, closeCall);
    }
    ~MainBoxWindowTest() override { NoticeUI::UnRegisterNotice(NoticeID::FRAME_CLOSE, closeCall); }
    // Builds a window with the OK button as its one widget. The button is attached before
    // InitWithObjects, because the window hides it there and shows it later. The arguments are
    // those OpenBox sends: the window's id and the chest quality, here 1.
    MainBoxLogic *Open() {
        host::Object *root = host::Object::Create("mainbox", nullptr);
        auto *window = root->AddComponent<MainBoxLogic>();
        ok = host::Object::Create("OKbtn", root);
        window->OKbtn = host::Ref<host::Button>(ok->AddComponent<host::Button>());
        Args args{Tools::FRAME_ID_MAINBOX_FRAME, 1};
        window->InitWithObjects(Tools::FRAME_ID_MAINBOX_FRAME, &args);
        return window;
    }
    // The item lists shown, in order.
    std::vector<T3> Lists() const {
        std::vector<T3> out;
        // An item list window carries its id in slot 0 and the items in slot 2; the cast throws if
        // that slot holds another type.
        for (const Args &a : frames)
            if (ArgsTool::Get<int>(&a, 0) == Tools::FRAME_ID_ITEMLIST_FRAME)
                out.push_back(Triples(std::any_cast<ItemObjList>(a[2])));
        return out;
    }
    // Gives the newest message box, or null if there was none. The pointer leads into frames, so a
    // further notice can invalidate it; call this again after an action that may open a window.
    const Args *LastTips() const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (ArgsTool::Get<int>(&*it, 0) == Tools::FRAME_ID_TIPS)
                return &*it;
        return nullptr;
    }
    host::Object *ok = nullptr;
    // The gold the grants paid, by reason, as the profile reported it.
    static std::vector<std::pair<std::string, int>> GoldGrants() {
        std::vector<std::pair<std::string, int>> out;
        for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls())
            if (c.method == "Value" && c.text == "gold")
                out.emplace_back(c.reason, c.value);
        return out;
    }
    static T3 Pickups() { return Triples(FightModule::Instance()->GetPickupItemList()); }
    // The analytics events that carry a value.
    static std::vector<std::pair<std::string, int>> Events() {
        std::vector<std::pair<std::string, int>> out;
        for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls())
            if (c.method == "OnEvent" && c.params.contains("value"))
                out.emplace_back(c.text, c.params["value"].get<int>());
        return out;
    }
    std::vector<int> closed;
    NoticeCall closeCall;
};

} // namespace

TEST_F(MainBoxWindowTest, ContentsAreShownThenGrantedOnOK) {
    MainBoxLogic *window = Open();
    // The window has rolled by itself on opening. With a new profile that is the first-chest
    // group, 100 gold.
    EXPECT_EQ(Lists(), (std::vector<T3>{{{Item::Gold, 0, 100}}}));
    EXPECT_EQ(ArgsTool::Get<std::string>(&frames[0], 1), "home_main_box");
    EXPECT_FALSE(ok->ActiveSelf());
    // One long frame of 0.3 seconds is too early for the button. The 20 frames of 0.02 below add
    // 0.4, and by 0.7 seconds it is there.
    Step(0.3);
    EXPECT_FALSE(ok->ActiveSelf());
    StepFrames(20, 0.02);
    EXPECT_TRUE(ok->ActiveSelf());
    EXPECT_TRUE(GoldGrants().empty()); // nothing until OK

    window->OnOK();
    EXPECT_EQ(GoldGrants(), (std::vector<std::pair<std::string, int>>{{"Mb", 100}}));
    EXPECT_EQ(Data().Gold(), 100);
    EXPECT_EQ(Pickups(), (T3{{Item::Gold, 0, 100}}));
    // The item list closes before the chest window that opened it.
    EXPECT_EQ(closed, (std::vector<int>{Tools::FRAME_ID_ITEMLIST_FRAME, Tools::FRAME_ID_MAINBOX_FRAME}));
}

TEST_F(MainBoxWindowTest, RerollForDiamondsAsksFirstThenRollsTheLevelsGroup) {
    MainBoxLogic *window = Open();
    window->OnMoneyRepick(); // no diamonds
    ASSERT_NE(LastTips(), nullptr);
    EXPECT_EQ(ArgsTool::Get<std::string>(LastTips(), 2), "no_diamond");
    // Three arguments mean a plain message; the question further down has its two buttons in slots
    // 3 and 4.
    EXPECT_EQ(LastTips()->size(), 3u);

    Data().ChangeDiamond(40, CostReason::GM);
    window->OnMoneyRepick();
    const Args *ask = LastTips();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ArgsTool::Get<std::string>(ask, 2), "money_reset_mainbox");
    auto yes = ArgsTool::GetRecord<ButtonData>(ask, 3);
    auto no = ArgsTool::GetRecord<ButtonData>(ask, 4);
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->text, "OK");
    // Declining closes the message box and charges nothing.
    no->action();
    EXPECT_EQ(Data().Diamond(), 40);
    EXPECT_EQ(closed, (std::vector<int>{Tools::FRAME_ID_TIPS}));

    // The roll happens inside the confirming action, so the seed must be set before it.
    Seed(1); // picks 700 twice
    yes->action();
    EXPECT_EQ(Data().Diamond(), 10);
    EXPECT_EQ(Events(), (std::vector<std::pair<std::string, int>>{{"MainboxDiamond", 30}}));
    EXPECT_EQ(closed, (std::vector<int>{Tools::FRAME_ID_TIPS, Tools::FRAME_ID_ITEMLIST_FRAME, Tools::FRAME_ID_TIPS}));
    EXPECT_EQ(Lists(), (std::vector<T3>{{{Item::Gold, 0, 100}},
                                        {{Item::Gold, 0, 50}, {Item::Material, 700, 1}, {Item::Material, 700, 1}}}));
    window->OnOK();
    // The reroll's contents, not the first roll's.
    EXPECT_EQ(GoldGrants(), (std::vector<std::pair<std::string, int>>{{"Mb", 50}}));
    // One gold entry and two materials: the pickups hold the reroll alone, without the 100 gold
    // shown first.
    EXPECT_EQ(Pickups().size(), 3u);
}

TEST_F(MainBoxWindowTest, AConfirmationPressedAgainWhenThePriceIsGoneDoesNotRerollForFree) {
    MainBoxLogic *window = Open();
    Data().ChangeDiamond(40, CostReason::GM);
    window->OnMoneyRepick();
    auto yes = ArgsTool::GetRecord<ButtonData>(LastTips(), 3);
    ASSERT_TRUE(yes);
    Seed(1);
    yes->action();
    ASSERT_EQ(Data().Diamond(), 10);
    const size_t shown = Lists().size();

    // The price is checked when the button is pressed, not just when the question opens, so the
    // kept button ends in the tip about diamonds.
    yes->action(); // 10 diamonds left, the reroll costs 30
    EXPECT_EQ(Data().Diamond(), 10);
    EXPECT_EQ(Lists().size(), shown) << "no new contents without the payment";
    EXPECT_EQ(ArgsTool::Get<std::string>(LastTips(), 2), "no_diamond");
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(MainBoxWindowTest, RerollForAVideoAsksFirstAndRollsOnlyWhenTheVideoIsWatched) {
    MainBoxLogic *window = Open();
    window->OnAdRepick(); // no video loaded
    ASSERT_NE(LastTips(), nullptr);
    EXPECT_EQ(ArgsTool::Get<std::string>(LastTips(), 2), "Ad_not_yet");

    SDKMap::SetAdProvider(SDKMap::AdProvider::Local);
    host::RewardedAdService::SetTiming({0.5, 1.0, 5.0});
    // Outcomes are used in order, one per video shown: the first is closed early, the second runs
    // to its end.
    host::RewardedAdService::ScriptShows(
        {host::RewardedAdService::Outcome::Closed, host::RewardedAdService::Outcome::Complete});
    // Comes after the provider, timing and script are set; the two seconds of play below give the
    // video time to load.
    AdModule::Instance()->InitSDK();
    Play(2);

    // The first video is closed early: the chest keeps its contents.
    Seed(1); // picks 700 twice
    window->OnAdRepick();
    auto yes = ArgsTool::GetRecord<ButtonData>(LastTips(), 3);
    ASSERT_TRUE(yes);
    yes->action();
    EXPECT_EQ(host::RewardedAdService::LastPlacement(), static_cast<int>(AdModule::AdReason::MainBox));
    Play(6);
    EXPECT_EQ(Lists().size(), 1u);
    EXPECT_TRUE(Events().empty());

    // The second is watched to the end: a new roll of the level's group.
    Play(2);
    window->OnAdRepick();
    ArgsTool::GetRecord<ButtonData>(LastTips(), 3)->action();
    Play(6);
    EXPECT_EQ(Events(), (std::vector<std::pair<std::string, int>>{{"MainboxAD", 1}}));
    // The seed was set once, before the first video. Still getting its two picks of 700 shows that
    // the closed video drew nothing.
    EXPECT_EQ(Lists().back(), (T3{{Item::Gold, 0, 50}, {Item::Material, 700, 1}, {Item::Material, 700, 1}}));
    EXPECT_EQ(Data().Diamond(), 0) << "a video costs nothing";
}
