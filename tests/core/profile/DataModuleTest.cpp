/*
 * Exercises the player profile, a table of text values by key. Typed setters encode a value and
 * mark its key when the text changes, typed getters parse it or give a default, and SetData stores
 * raw text without marking. Marked keys leave in a pass about once a second, or at once on pause
 * and quit, through the server link to a scripted server. Most tests therefore write values, step
 * time past a pass and compare what arrived. The fixture must empty the local store before the
 * profile exists and log in before a pass runs.
 */
#include "core/profile/DataModule.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/tools/Tools.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"
#include "support/ScriptedGameServer.h"

#include <algorithm>
#include <map>

using namespace NuroGame;
using json = nlohmann::json;

namespace {

// The profile with a logged-in account, its uploads carried by the real server link to a scripted server
// that records each one and confirms it, unless the test holds them and answers them itself.
class ProfileTest : public nurotest::HostTest {
protected:
    ProfileTest() {
        // The journal of unsent values an earlier test left must not come back at this one's login load.
        host::KeyValueStore::Default().DeleteAll();
        // The analytics calls are recorded process-wide; clearing them lets a test compare the
        // whole list with its own changes.
        AnalyticsFacade::Clear();
        data = DataModule::Instance();
        LogIn(true);
    }
    // The modules go first, while the scripted server, a member destroyed only after this body,
    // still exists for the link to talk to.
    ~ProfileTest() override {
        RootModule::DestroyInstance();
        AnalyticsFacade::Clear();
    }

    // The server link refuses every upload while no account is logged in.
    static void LogIn(bool in) {
        // Sets the link's account fields directly, with no login request. Both are filled or
        // emptied together, so a test can drop the account and bring it back in the middle.
        ServerModule *link = ServerModule::Instance();
        link->Gid = in ? "994@7" : "";
        link->Ticket = in ? "ticket-7" : "";
    }
    std::vector<nurotest::ScriptedGameServer::Upload> Uploads() { return server.Uploads(); }
    // The keys that reached the server, sorted: the writes of one pass travel side by side and arrive in
    // any order.
    std::vector<std::string> SentKeys() {
        // A key sent twice is listed twice, so comparing with an exact list also proves that
        // nothing was uploaded more than once.
        std::vector<std::string> keys;
        for (auto &u : Uploads())
            keys.push_back(u.key);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The value of the upload of key number n (in arrival order among that key's uploads).
    std::string SentValue(const std::string &key, size_t n = 0) {
        // The count goes down only on uploads of the wanted key, as the key is compared first.
        // With n = 1 the first match is skipped and the second returned; too few matches give the
        // "(not sent)" text.
        for (auto &u : Uploads())
            if (u.key == key && n-- == 0)
                return u.value;
        return "(not sent)";
    }

    nurotest::ScriptedGameServer server;
    // Not owned: the module registry holds the profile, and the pointer dangles once
    // DestroyInstance has run.
    DataModule *data = nullptr;
};

using Keys = std::vector<std::string>;

// An index of 0 is a real suffix, giving "crystal0"; only the negative one here leaves the bare
// name. An empty text suffix also leaves the bare name.
TEST_F(ProfileTest, KeysComposeWithIndexOrTextSuffix) {
    EXPECT_EQ(DataModule::ComposeKey(DataKey::crystal, 2), "crystal2");
    EXPECT_EQ(DataModule::ComposeKey(DataKey::crystal, 0), "crystal0");
    EXPECT_EQ(DataModule::ComposeKey(DataKey::crystal, -1), "crystal");
    EXPECT_EQ(DataModule::ComposeKey(DataKey::ownhero, 6005), "ownhero6005");
    EXPECT_EQ(DataModule::ComposeKey(DataKey::ms0, std::string("m-7")), "ms0m-7");
    EXPECT_EQ(DataModule::ComposeKey(DataKey::ms, std::string()), "ms");
    // Spelling and numbering are the server's vocabulary.
    EXPECT_EQ(DataKeyName(DataKey::gm), "gm");
    EXPECT_EQ(DataKeyName(DataKey::Practice), "Practice");
    EXPECT_EQ(DataKeyName(DataKey::MCboxlv), "MCboxlv");
    // Pins the numeric values of the enum, so a key inserted ahead of these two shows up here.
    EXPECT_EQ(static_cast<int>(DataKey::TLCD), 47);
    EXPECT_EQ(static_cast<int>(DataKey::talentexp), 69);
    EXPECT_EQ(DataKeyFromName("tutorialRecord"), DataKey::tutorialRecord);
    // The lookup is case-sensitive: "Practice" is a key, "practice" is none and gives an empty
    // optional.
    EXPECT_EQ(DataKeyFromName("practice"), std::nullopt);
}

// Defaults come from the getters and are not written back. After all these reads the table is
// still empty and nothing is marked, so merely looking at a fresh profile uploads nothing.
TEST_F(ProfileTest, FreshProfileReadsDefaultsAndStoresNothing) {
    EXPECT_EQ(data->PP(), 20);
    EXPECT_EQ(data->PPMaxLevel(), 1);
    EXPECT_EQ(data->Practice(), 1);
    EXPECT_EQ(data->MainBox(), 1);
    EXPECT_EQ(data->Diamond(), 0);
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_EQ(data->GetCrystal(3), 0);
    EXPECT_EQ(data->CurrentHero(), 6001);
    EXPECT_EQ(data->GetEquipStar(77), 1);
    EXPECT_EQ(data->GetEquipLv(77), 1);
    EXPECT_EQ(data->GetEquipSlot(2), 0);
    EXPECT_EQ(data->VipExpire(), -1);
    EXPECT_EQ(data->LoginDays(), 1);
    EXPECT_EQ(data->TaskLevel(), 1);
    EXPECT_EQ(data->GetPlayerTalentLv(6001), 1);
    EXPECT_FALSE(data->GetTutorialRecord(3));
    EXPECT_EQ(data->NickName(), "");
    EXPECT_EQ(data->FirstRechargeID(), "");
    EXPECT_TRUE(data->FightShopList().empty());
    EXPECT_FALSE(data->IsInited(DataKey::pp));
    EXPECT_TRUE(data->Values().empty());
    EXPECT_FALSE(data->Dirty());
}

// Flags have two spellings, "1"/"0" for some keys and "True"/"False" for others. The spelling
// belongs to the key, and changing it would make stored values unreadable for the getter.
TEST_F(ProfileTest, EncodingsAreFixedPerKey) {
    data->SetEquipHave(5, true);
    data->SetTutorialRecord(4, true);
    data->SetCheckin(2, true);
    data->SetV0(true);
    data->Seteasteregg(1);
    data->SetFightShopBought(0, false);
    // 2^40 does not fit in 32 bits, so this score shows that the key is written and read back as a
    // 64-bit number.
    data->SetHistoryHS(int64_t(1) << 40);
    data->SetScrollPushed(9, false);
    EXPECT_EQ(*data->Find("e5"), "1");
    EXPECT_EQ(*data->Find("tutorialRecord4"), "True");
    EXPECT_EQ(*data->Find("checkingot2"), "1");
    EXPECT_EQ(*data->Find("V0"), "1");
    EXPECT_EQ(*data->Find("easteregg1"), "True");
    EXPECT_EQ(*data->Find("fightshopbought0"), "False");
    EXPECT_EQ(*data->Find("score"), "1099511627776");
    EXPECT_EQ(*data->Find("pushed9"), "0");
    EXPECT_EQ(data->HistoryHS(), int64_t(1) << 40);

    // Flags stored as integers read by their test: owned is "not 0", claimed is "above 0".
    data->SetData("e6", "2");
    data->SetData("checkingot3", "-1");
    // The words are read without regard to case or surrounding blanks.
    data->SetData("tutorialRecord5", " true ");
    EXPECT_TRUE(data->GetEquipHave(6));
    EXPECT_FALSE(data->GetCheckin(3));
    EXPECT_TRUE(data->GetTutorialRecord(5));
}

// A key that is present but malformed throws, where an absent one gives its default. Otherwise
// damaged data would look like a fresh value and could be saved over the real one.
TEST_F(ProfileTest, TextInTheOtherStyleIsAnErrorNotTheDefault) {
    const std::map<std::string, std::function<void()>> reads = {
        {"tutorialRecord1", [this] { data->GetTutorialRecord(1); }},
        {"checkingot1", [this] { data->GetCheckin(1); }},
        {"diamond", [this] { data->Diamond(); }},
        {"score", [this] { data->HistoryHS(); }},
    };
    data->SetData("tutorialRecord1", "1");
    data->SetData("checkingot1", "True");
    data->SetData("diamond", "12abc");
    // An empty text counts as malformed for a number, not as absent.
    data->SetData("score", "");
    for (const auto &[key, read] : reads) {
        std::string before = *data->Find(key);
        EXPECT_THROW(read(), DataParseError) << key;
        // The failed read leaves the stored text as it was.
        EXPECT_EQ(*data->Find(key), before) << key;
    }
    data->SetData("gold", "2147483648"); // one past the range
    EXPECT_THROW(data->Gold(), DataParseError);
    // Blanks around a number are accepted, unlike the trailing letters in "12abc" above.
    data->SetData("gold", " -17 ");
    EXPECT_EQ(data->Gold(), -17);
    EXPECT_FALSE(data->Dirty());
}

TEST_F(ProfileTest, StartingHeroIsAlwaysOwned) {
    // The getter answers 1 for hero 6001 even though 0 was just stored; other heroes read what the
    // table holds.
    data->SetHeroState(6001, 0);
    EXPECT_EQ(data->GetHeroState(6001), 1);
    EXPECT_EQ(data->GetHeroState(6005), 0);
    data->SetHeroState(6005, 1);
    EXPECT_EQ(data->GetHeroState(6005), 1);
}

// Row 20 follows hero 6005: owning the hero makes it bought with no count stored. Row 21 is
// untouched by that and needs a purchase count of its own.
TEST_F(ProfileTest, HeroStoreRowsCountAsBoughtWhileTheHeroIsOwned) {
    EXPECT_FALSE(data->HaveBought(20));
    data->SetHeroState(6005, 1);
    EXPECT_TRUE(data->HaveBought(20));
    EXPECT_FALSE(data->HaveBought(21));
    data->BoughtCountAdd(21);
    EXPECT_EQ(*data->Find("boughtcount21"), "1");
    EXPECT_TRUE(data->HaveBought(21));
}

TEST_F(ProfileTest, TenWritesInASecondUploadOnceWithTheLastValue) {
    for (int i = 1; i <= 10; ++i)
        data->SetStone(i);
    data->SetStone(10); // unchanged: marks nothing more
    // Slightly over one second, so that one pass is sure to fall inside the step.
    StepSeconds(1.05);
    ASSERT_EQ(SentKeys(), (Keys{"stone"}));
    EXPECT_EQ(Uploads()[0].value, "10");
    EXPECT_EQ(Uploads()[0].reason, "");
    StepSeconds(2);
    EXPECT_EQ(Uploads().size(), 1u);
}

// A write is compared with the value in the table, not with the last one uploaded. Going 3, 5, 3
// changes the text twice, so the mark stays and the pass sends "3" again.
TEST_F(ProfileTest, ChangeAndBackStillUploads) {
    // Seeds the starting value as raw text, which sets no mark of its own.
    data->SetData("dice", "3");
    data->SetRed(4);
    data->SetDice(5);
    data->SetDice(3);
    StepSeconds(1.05);
    EXPECT_EQ(SentKeys(), (Keys{"dice", "red"}));
    EXPECT_EQ(SentValue("dice"), "3");
}

TEST_F(ProfileTest, UploadsRunWhileTheGameIsPaused) {
    // With a time scale of 0 scaled game time stands still, so a pass that still comes must be
    // driven by real time.
    host::Time::SetTimeScale(0);
    data->SetDice(2);
    StepSeconds(1.05);
    // Restored before the check, so a failure here does not leave later tests frozen.
    host::Time::SetTimeScale(1);
    EXPECT_EQ(SentKeys(), (Keys{"dice"}));
}

TEST_F(ProfileTest, DiamondReasonsRideOnTheDiamondUpload) {
    int notices = 0;
    // Only the address matters: together with the fixture pointer it identifies the callback,
    // which is why the unregister call at the end can pass the same pair with a null function.
    static const char key = 0;
    NoticeUI::RegisterNotice(NoticeID::VALUE_DIAMOND,
                             NoticeCall::Bind(this, &key, [&](NoticeID, Args *) { ++notices; }));

    data->ChangeDiamond(-10, CostReason::Rl);
    EXPECT_EQ(data->Diamond(), -10);
    // A change of 0 still raises the notice and records its reason, but makes no analytics call:
    // three notices against two calls below. A loss is reported as a purchase with a positive
    // amount (10), a gain as a reward (50).
    data->ChangeDiamond(0, CostReason::Un);
    data->ChangeDiamond(50, CostReason::Dr);
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(AnalyticsFacade::Calls(),
              (std::vector<AnalyticsFacade::Call>{{"OnPurchase", "Rl", "", 1, 10}, {"OnReward", "Dr", "", 0, 50}}));

    StepSeconds(1.05);
    ASSERT_EQ(SentKeys(), (Keys{"diamond"}));
    // -10 + 0 + 50 = 40. The reasons are joined in the order of the changes, each as its code
    // followed by the signed amount.
    EXPECT_EQ(Uploads()[0].value, "40");
    EXPECT_EQ(Uploads()[0].reason, "Rl-10Un0Dr50");
    // The upload took the reasons with it, so the next one starts with an empty list.
    EXPECT_TRUE(data->PendingDiamondReasons().empty());

    // A change that leaves the balance alone marks nothing; its reason waits for the next diamond upload.
    data->ChangeDiamond(0, CostReason::HTL);
    StepSeconds(1.05);
    EXPECT_EQ(Uploads().size(), 1u);
    data->ChangeDiamond(-5, CostReason::Sb);
    StepSeconds(1.05);
    ASSERT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Uploads()[1].reason, "HTL0Sb-5");
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_DIAMOND, NoticeCall::Bind(this, &key, nullptr));
}

// Differs from diamonds twice: a change of 0 is reported to analytics too, and the upload's reason
// stays empty.
TEST_F(ProfileTest, GoldReportsEveryChangeAndCarriesNoReason) {
    data->ChangeGold(0, CostReason::Un);
    data->ChangeGold(-30, CostReason::Sc);
    EXPECT_EQ(AnalyticsFacade::Calls(),
              (std::vector<AnalyticsFacade::Call>{{"Value", "gold", "Un", 0, 0}, {"Value", "gold", "Sc", 0, -30}}));
    StepSeconds(1.05);
    ASSERT_EQ(SentKeys(), (Keys{"gold"}));
    EXPECT_EQ(Uploads()[0].value, "-30");
    EXPECT_EQ(Uploads()[0].reason, "");
}

TEST_F(ProfileTest, SettingPPToItsValueNotifiesButUploadsNothing) {
    data->SetData("pp", "12");
    int notices = 0;
    static const char key = 0;
    NoticeUI::RegisterNotice(NoticeID::VALUE_PP, NoticeCall::Bind(this, &key, [&](NoticeID, Args *) { ++notices; }));
    // The notice is raised even when the value stays the same, while the upload mark depends on a
    // real change.
    data->SetPP(12);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(data->Dirty());
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_PP, NoticeCall::Bind(this, &key, nullptr));
}

TEST_F(ProfileTest, AnUnansweredUploadHoldsBackTheNewerValueUntilItIsAnswered) {
    // From here the server records uploads but leaves them unanswered until the test calls Answer.
    server.HoldUploads(true);
    data->ChangeDiamond(7, CostReason::Dr);
    StepSeconds(1.05);
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_TRUE(data->IsUploading("diamond"));

    // While it is on its way a newer value waits, however long the answer takes: the first may still land,
    // and it must not land after the newer one.
    data->ChangeDiamond(1, CostReason::Bx);
    StepSeconds(120.0);
    EXPECT_EQ(Uploads().size(), 1u);
    // The newer value is not lost while it waits; its mark stays through every pass.
    EXPECT_TRUE(data->IsMarked("diamond"));

    // Once answered, the newer balance goes with only the reasons the first did not carry.
    server.Answer(0, {{"result", 1}});
    // Delivers the answer, which frees the key. The next pass then sends 7 + 1 = 8 with "Bx1"
    // alone, as "Dr7" went with the first upload.
    server.Settle();
    EXPECT_FALSE(data->IsUploading("diamond"));
    StepSeconds(1.0);
    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1].value, "8");
    EXPECT_EQ(uploads[1].reason, "Bx1");
    server.Answer(1, {{"result", 1}});
    server.Settle();
    EXPECT_FALSE(data->IsUploading("diamond"));
    // With both uploads answered nothing is owed, so two more minutes bring no further upload.
    StepSeconds(120.0);
    EXPECT_EQ(Uploads().size(), 2u);
}

TEST_F(ProfileTest, RefusedUploadIsLoggedAndNotRepeated) {
    // A refusal is still an answer: the key is released and the value is not sent again, since the
    // server would refuse it each time.
    server.SetUploadReply({{"result", -1}, {"detail", "profile key not writable"}});
    data->SetData("replenishment", "12");
    data->SetReplenishment(13);
    StepSeconds(1.05);
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_TRUE(log.HasError("refused replenishment"));
    EXPECT_FALSE(data->IsUploading("replenishment"));
    StepSeconds(120.0);
    EXPECT_EQ(Uploads().size(), 1u);
}

// A pass without an account clears the mark although nothing was sent. Logging in later does not
// bring the upload back; the value stays in the table and goes out with its next change, here 4 to
// 5.
TEST_F(ProfileTest, BeforeLoginTheMarkIsClearedAndTheTextWaitsForItsNextChange) {
    LogIn(false);
    data->SetDice(4);
    StepSeconds(1.05);
    EXPECT_FALSE(data->Dirty());
    EXPECT_TRUE(log.HasError("Have Not Login"));
    LogIn(true);
    StepSeconds(2);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(data->Dice(), 4);
    data->SetDice(5);
    StepSeconds(1.05);
    EXPECT_EQ(SentKeys(), (Keys{"dice"}));
}

TEST_F(ProfileTest, PauseAndQuitFlushTheLastSecond) {
    Step();
    data->SetDice(1);
    // No second is stepped in between, so the upload can only come from the pause itself. Quitting
    // flushes in the same way, and resuming sends nothing.
    World().SendApplicationPause(true);
    EXPECT_EQ(SentKeys(), (Keys{"dice"}));
    data->SetRed(2);
    World().SendApplicationQuit();
    EXPECT_EQ(SentKeys(), (Keys{"dice", "red"}));
    World().SendApplicationPause(false);
    EXPECT_EQ(Uploads().size(), 2u);
}

// Lists are stored as JSON with each colon turned into a bar, because a colon separates key, value
// and reason in an upload. Reading turns the bars back, so "time: 10:30" is stored as "time|
// 10|30" and returns unchanged.
TEST_F(ProfileTest, ListsRoundTripTextsWithColons) {
    data->SetFightShopList({3, 7, 12});
    EXPECT_EQ(*data->Find("fightshoplist"), "[3,7,12]");
    EXPECT_EQ(data->FightShopList(), (std::vector<int>{3, 7, 12}));

    data->SetTimeEventList({{1, 1700000000}, {2, -5}});
    EXPECT_EQ(*data->Find("timeonline"), R"([{"key"|1,"last"|1700000000},{"key"|2,"last"|-5}])");
    EXPECT_EQ(data->TimeEventList(), (std::vector<TimeEvent>{{1, 1700000000}, {2, -5}}));

    MailStruct mail{"hello", "time: 10:30", "mailid:a1,", 4};
    data->SetListValue<MailStruct>(DataKey::maillist, {mail});
    const std::string &stored = *data->Find("maillist");
    EXPECT_EQ(stored.find(':'), std::string::npos);
    EXPECT_EQ(stored, R"([{"name"|"hello","desc"|"time| 10|30","extra"|"mailid|a1,","dropid"|4}])");
    EXPECT_EQ(data->GetMailList(false), (std::vector<MailStruct>{mail}));

    // An empty text and an empty list both read as no entries; a wrong element type or an object
    // in place of the list throws.
    for (const char *empty : {"", "[]"}) {
        data->SetData("fightshoplist", empty);
        EXPECT_TRUE(data->FightShopList().empty());
    }
    data->SetData("fightshoplist", "[1,\"x\"]");
    EXPECT_THROW(data->FightShopList(), DataParseError);
    data->SetData("timeonline", "{}");
    EXPECT_THROW(data->TimeEventList(), DataParseError);
}

TEST_F(ProfileTest, MailListKeepsMailsSentAfterRegistrationAndSafeIds) {
    // With registration at 1000, a mail marked 999 is dropped and one marked 1000 is kept. A limit
    // that is no number, "soon", filters nothing.
    data->SetData("registtime", "1000");
    data->SetData("maillist0", R"([{"name"|"old","extra"|"mailid|1,beforetime|999,"},)"
                               R"({"name"|"new","extra"|"mailid|2,beforetime|1000,"},)"
                               R"({"name"|"open","extra"|"beforetime|soon,","dropid"|3},)"
                               R"({"name"|"evil","extra"|"mailid|x|1|Dr,"}])");
    // The flag picks the key: true reads maillist0, false reads maillist. The last mail's id reads
    // "x:1:Dr" once its bars become colons, so it is left out and logged.
    std::vector<MailStruct> mails = data->GetMailList(true);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].name, "new");
    EXPECT_EQ(mails[1].name, "open");
    EXPECT_EQ(mails[1].dropid, 3);
    EXPECT_TRUE(log.HasError("evil"));

    // Unlike the lists above, an unreadable mail list does not throw: it is logged, reads as
    // empty, and its text stays in the table.
    data->SetData("maillist", "not a list");
    EXPECT_TRUE(data->GetMailList(false).empty());
    EXPECT_TRUE(log.HasError("邮件无法解析为列表，请检查后台"));
    EXPECT_EQ(*data->Find("maillist"), "not a list");
}

// The flag selects the prefix, "ms0" for true and "ms" for false, and the id follows it. An empty
// id leaves the prefix as the whole key.
TEST_F(ProfileTest, MailStatesUseTheirOwnKeys) {
    data->SetMailState(false, "m7", 2);
    data->SetMailState(true, "m7", 1);
    data->SetMailState(true, "", 5);
    EXPECT_EQ(*data->Find("msm7"), "2");
    EXPECT_EQ(*data->Find("ms0m7"), "1");
    EXPECT_EQ(*data->Find("ms0"), "5");
    EXPECT_EQ(data->GetMailState(false, "m7"), 2);
    EXPECT_EQ(data->GetMailState(true, ""), 5);
    EXPECT_EQ(data->GetMailState(false, "m8"), 0);

    // An id that could change the "key:value:reason" upload never becomes a key.
    size_t before = data->Values().size();
    data->SetMailState(false, "1:9:Dr", 1);
    EXPECT_EQ(data->Values().size(), before);
    EXPECT_EQ(data->GetMailState(false, "1:9:Dr"), 0);
    EXPECT_TRUE(log.HasError("no safe key part"));
}

// Server values win over local ones (gold 5 becomes 100), a key the server did not send keeps its
// local value (dice stays 9), and keys missing on both sides are seeded.
TEST_F(ProfileTest, LoginLoadSeedsAbsentKeysAndKeepsWhatTheServerSent) {
    data->SetData("gold", "5");
    data->SetData("dice", "9");
    json values = {{"gold", "100"}, {"vipexpire", "30"}, {"boughtcount4", "2"}, {"client_version", "1.0.0"}};
    // The server configuration names reset generation 1.
    ASSERT_TRUE(ConfigModule::Instance()->SetData(json{
        {"data", {{"uin", ""}, {"ioskey", ""}, {"androidkey", ""}, {"minversion", "1.0.0"}, {"FirstBuyReset", 1}}}}));
    // Returns false here because the values hold no registtime; the second load below brings one
    // and gets true. The configuration has to be in place first, since its reset generation is
    // compared during this call.
    bool known = data->LoginLoad(values, "17", "玩家", "1.0.1");
    EXPECT_FALSE(known);
    EXPECT_EQ(data->Gold(), 100);
    EXPECT_EQ(data->Dice(), 9);
    EXPECT_EQ(data->ChannelID(), "17");
    EXPECT_EQ(data->ChannelUserName(), Tools::Encrypt("玩家"));
    EXPECT_EQ(data->OS(), "android");
    EXPECT_EQ(data->ClientVersion(), "1.0.1");
    EXPECT_EQ(data->VipExpire(), 30);
    EXPECT_EQ(data->FirstBuyReset(), 1);
    // The server sent 2, but the profile had not yet seen generation 1, so the purchase count was
    // cleared and the generation stored.
    EXPECT_EQ(data->GetBoughtCount(4), 0);
    EXPECT_EQ(*data->Find("maillist"), "[]");
    EXPECT_EQ(*data->Find("timeonline"), "[]");
    EXPECT_EQ(*data->Find("replenishment"), "0");
    for (const char *key : {"weeklyvipexpire", "vippick", "weeklyvippick"})
        EXPECT_EQ(*data->Find(key), "-1") << key;

    StepSeconds(1.05);
    // Gold and vipexpire are absent because the server already has those values. Only what the
    // load itself seeded, changed or reset is sent back.
    EXPECT_EQ(SentKeys(),
              (Keys{"boughtcount4", "channel_id", "channel_username", "client_version", "firstbuyreset", "maillist",
                    "os", "replenishment", "timeonline", "vippick", "weeklyvipexpire", "weeklyvippick"}));

    // The same generation at the next login changes nothing.
    EXPECT_TRUE(data->LoginLoad(json{{"registtime", "99"}, {"boughtcount4", "3"}}, "17", "玩家", "1.0.1"));
    // The stored generation is already 1, so the count the server sent is kept.
    EXPECT_EQ(data->GetBoughtCount(4), 3);
}

TEST_F(ProfileTest, DeveloperOverwriteUploadsEveryKeyButTheServersAndHidesNames) {
    // Every value must be a text and the whole an object: the number 5 is refused, and so is a
    // list.
    EXPECT_THROW(data->GMSetData(R"({"gold":5})"), DataParseError);
    EXPECT_THROW(data->GMSetData("[1]"), DataParseError);
    EXPECT_TRUE(data->Values().empty());

    // The server's own keys are not the developer's to set either: refused whole.
    for (const char *text : {R"({"gold":"5","gm":"1"})", R"({"maillist":"[]"})", R"({"registtime":"1"})"})
        EXPECT_THROW(data->GMSetData(text), DataParseError) << text;
    // The valid gold entry of the first text was not applied either: everything is checked before
    // anything is written.
    EXPECT_TRUE(data->Values().empty());

    data->SetNickName("小明");
    EXPECT_EQ(data->NickName(), "小明");
    StepSeconds(1.05);
    // As a login brings them: the full upload leaves them out, since the server refuses them from a client.
    for (const char *key : {"gm", "maillist", "maillist0", "registtime"})
        data->SetData(key, key == std::string("maillist") || key == std::string("maillist0") ? "[]" : "1");
    data->SetData("diamond", "40");
    // Forgets the nickname upload from above, so the list compared below holds only what the
    // overwrite caused.
    server.ClearUploads();
    data->GMSetData(R"({"gold":"5"})");
    EXPECT_EQ(data->Gold(), 5);
    EXPECT_EQ(data->Diamond(), 40) << "what was not typed stays";
    // One key each 0.2 s of game time, in table order, the server's keys left out; what was typed also goes
    // with the ordinary pass of the next second.
    for (int frame = 0; frame < 90; ++frame) {
        // Settling after each frame answers every upload at once, so the order of arrival is the
        // order of sending. The list is therefore compared unsorted.
        Step();
        server.Settle();
    }
    std::vector<std::string> arrived;
    for (auto &u : Uploads())
        arrived.push_back(u.key);
    // Gold arrives twice, once from the full upload and once from the ordinary pass, because
    // typing it also marked it.
    EXPECT_EQ(arrived, (Keys{"nickname", "diamond", "gold", "gold"}));
    EXPECT_TRUE(log.HasInfo("writte over"));
    EXPECT_TRUE(log.HasInfo("同步gold:5"));
    // Values are logged as they are sent, but the name must not appear, not even in its stored
    // encoded form.
    EXPECT_FALSE(log.HasInfo(Tools::Encrypt("小明")));
}

TEST_F(ProfileTest, UndecodableNameReadsEmptyAndIsReported) {
    // Raw text that is no valid encoding. The getter gives an empty name instead of throwing, and
    // the report carries the text after the field's name.
    data->SetData("nickname", "%%%");
    EXPECT_EQ(data->NickName(), "");
    // Reported to the client event log, which keeps error texts whatever the device's sampling.
    EXPECT_EQ(ServerLogModule::Instance()->Queue(), (std::vector<std::string>{"NickName%%%"}));
    data->SetStatus(R"({"NickName":"a"})");
    EXPECT_EQ(data->Status(), R"({"NickName":"a"})");
}

} // namespace
