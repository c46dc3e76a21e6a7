/*
 * Follows a login from the channel's answer through the game server to the loaded profile, and
 * then what can come after it: invite and gift codes, account switch, logout and server errors.
 * Tests script the channel or fill the server's store, run the login until it settles, and read
 * the notices, the log queue and the modules. The server's store and the local key-value store
 * outlive RootModule::DestroyInstance, so a login after that call behaves like a later start on
 * the same device.
 */
#include "online/account/AccountFixture.h"

#include "core/profile/DataModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "host/codec/Base64.h"
#include "online/account/AccountModule.h"
#include "online/account/ChannelSDKModule.h"
#include "online/account/TolvekAccountModule.h"
#include "online/live/ActivityModule.h"
#include "online/server/ServerModule.h"

#include <regex>

using namespace NuroGame;
using accounttest::Notices;
using json = nlohmann::json;

namespace {

class LoginTest : public accounttest::AccountTest {
protected:
    void Login() {
        TolvekAccountModule::Instance()->ShowLogin();
        Settle();
    }
    // Gives a marker for a missing key, so that a failed check shows whether the value was absent
    // or merely empty.
    std::string Value(DataKey key) {
        const std::string *v = DataModule::Instance()->Find(DataModule::ComposeKey(key));
        return v ? *v : "<absent>";
    }
};

TEST_F(LoginTest, FirstLoginDownloadsTheProfileSeedsItAndAnnouncesBeforeTheServerTime) {
    // A fixed clock makes the registration time a known number, which is checked below in both
    // modules that hold it.
    server->SetClock([] { return int64_t{1700000000}; });
    // Starts as true, so only a probe that really ran before the registration time arrived can
    // turn it to false.
    bool registeredAtSuccess = true;
    int successes = 0;
    Notices success(NoticeID::HOME_LOGINSUCCESS);
    // The Notices recorder keeps arguments only. This probe is needed to look at the profile at
    // the very moment of the notice, before the rest of the login changes it.
    struct Probe {
        bool *registered;
        int *count;
        void On(NoticeID, Args *) {
            *registered = DataModule::Instance()->IsInited(DataKey::registtime);
            ++*count;
        }
    } probe{&registeredAtSuccess, &successes};
    NoticeUI::RegisterNotice(NoticeID::HOME_LOGINSUCCESS, NoticeCall::Of<&Probe::On>(&probe));
    Login();
    NoticeUI::UnRegisterNotice(NoticeID::HOME_LOGINSUCCESS, NoticeCall::Of<&Probe::On>(&probe));

    ASSERT_EQ(successes, 1);
    EXPECT_FALSE(registeredAtSuccess); // the new account's server time came after the notice
    // The gid is the channel id, an "@" and the channel's user id: 994 and alice give "994@alice".
    EXPECT_EQ(ServerModule::Instance()->Gid, "994@alice");
    EXPECT_FALSE(ServerModule::Instance()->Ticket.empty());
    EXPECT_EQ(host::KeyValueStore::Default().GetString("gid"), "994@alice");
    EXPECT_EQ(Value(DataKey::channel_id), "994");
    EXPECT_EQ(Value(DataKey::channel_username), host::Base64::Encode("Alice"));
    EXPECT_EQ(Value(DataKey::os), "android");
    EXPECT_EQ(Value(DataKey::client_version), "1.9.5");
    // From here on the values are the ones a new account is seeded with, as the server's store
    // held nothing for alice before.
    EXPECT_EQ(Value(DataKey::vipexpire), "-1");
    EXPECT_EQ(Value(DataKey::maillist), "[]");
    EXPECT_EQ(Value(DataKey::replenishment), "0");
    EXPECT_EQ(DataModule::Instance()->RegistTime(), 1700000000);
    EXPECT_EQ(ChannelSDKModule::Instance()->RegistTime, 1700000000);
    EXPECT_EQ(ChannelSDK::Instance().calls.createRole, 1);

    std::vector<std::string> expected{"[1-7]",  "[1-7-2]", "[1-8]",  "[alice]", "[1-11]",
                                      "[1-12]", "[1-13]",  "[1-14]", "[1-15]"};
    // Keeps only the records named in the expected list, so others may be logged in between. Order
    // and number still count: a step logged twice or too early makes the lists differ.
    std::vector<std::string> got;
    for (const auto &r : LogQueue())
        if (std::find(expected.begin(), expected.end(), r) != expected.end())
            got.push_back(r);
    EXPECT_EQ(got, expected);
    // The token is a secret: no log record carries it (nor anything of its shape).
    const std::regex token(R"([0-9]+\.[0-9a-f]{32}\.[0-9a-f]{64})");
    // The pattern is a run of digits, then 32 and 64 hex digits, parted by dots. It is searched
    // for anywhere in a record, so a token inside a longer line is found too.
    for (const auto &r : LogQueue())
        EXPECT_FALSE(std::regex_search(r, token)) << r;
}

// Shows the three ways a value is treated when the account already exists: vipexpire keeps its
// stored "123", the missing weeklyvipexpire is filled in with "-1", and client_version is
// overwritten from "1.0.0" to "1.9.5".
TEST_F(LoginTest, KnownAccountKeepsItsValuesAndReportsNoNewRole) {
    server->WithStore([](devserver::Store &store) {
        store.CreateAccount("994@alice", 1600000000);
        store.SetValue("994@alice", "vipexpire", "123");
        // With a registration time on the server the account does not count as new, so no role is
        // reported to the channel and this time is the one used.
        store.SetValue("994@alice", "registtime", "1600000000");
        store.SetValue("994@alice", "client_version", "1.0.0");
    });
    Login();
    EXPECT_EQ(Value(DataKey::vipexpire), "123");
    EXPECT_EQ(Value(DataKey::weeklyvipexpire), "-1");
    EXPECT_EQ(Value(DataKey::client_version), "1.9.5");
    EXPECT_EQ(ChannelSDK::Instance().calls.createRole, 0);
    EXPECT_EQ(ChannelSDKModule::Instance()->RegistTime, 1600000000);
}

TEST_F(LoginTest, AnotherAccountOnThisDeviceWipesTheLocalStoreFirst) {
    // The stored gid differs from the "994@alice" that the login arrives at, and that difference
    // is what triggers the wipe. The new gid has to be written after the wipe, or it would be lost
    // with the rest.
    host::KeyValueStore::Default().SetString("gid", "994@someone");
    host::KeyValueStore::Default().SetString("RoguelikeRun", "left by the last player");
    Login();
    EXPECT_EQ(host::KeyValueStore::Default().GetString("RoguelikeRun"), "");
    EXPECT_EQ(host::KeyValueStore::Default().GetString("gid"), "994@alice");
}

TEST_F(LoginTest, ChannelLoginFailureIsReportedAsLoginError) {
    Notices errors(NoticeID::LOGIN_ERROR);
    // The channel's own text must arrive unchanged as entry 0 of the notice, and the empty Gid
    // shows that no game account was entered.
    ChannelSDK::Instance().script.failNextLogin = "channel says no";
    Login();
    ASSERT_EQ(errors.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<std::string>(&errors.calls[0], 0), "channel says no");
    EXPECT_TRUE(ServerModule::Instance()->Gid.empty());
}

TEST_F(LoginTest, AForgedTokenIsRefusedByTheServer) {
    Notices errors(NoticeID::SYNC_ERROR);
    Notices success(NoticeID::HOME_LOGINSUCCESS);
    TolvekAccountModule *account = TolvekAccountModule::Instance();
    iAccountUserInfo forged;
    forged.uid = "alice";
    forged.userName = "Alice";
    forged.token = std::string(64, '0');
    // Hands the user straight to the handler that a channel login would call, which leaves the
    // server as the only one to judge the token.
    account->HandleSDKLoginSuccess(forged);
    Settle();
    EXPECT_TRUE(success.calls.empty());
    EXPECT_TRUE(ServerModule::Instance()->Gid.empty());
    ASSERT_EQ(errors.calls.size(), 1u);
}

TEST_F(LoginTest, InviteCodeWindowOnFirstLoginOnly) {
    // The code is demanded on both sides: this store entry makes the server insist on it, and
    // SetConfig tells the client. USED is spent by another account beforehand, so it fails for a
    // different reason than an unknown code.
    server->WithStore([](devserver::Store &store) {
        store.SetMeta("config:994", R"({"needinvitecode":1})");
        store.AddInvite("GOOD");
        store.AddInvite("USED");
        store.UseInvite("USED", "994@other");
    });
    SetConfig(1);
    Notices frames(NoticeID::ADD_FRAME);
    Notices success(NoticeID::HOME_LOGINSUCCESS);
    Login();
    ASSERT_EQ(frames.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&frames.calls[0], 0), Tools::FRAME_ID_TIPSINVITECODE_FRAME);
    // The account may not be created before a good code arrives; otherwise a player who closes the
    // window would count as known the next time and would never be asked again.
    EXPECT_FALSE(server->WithStore([](devserver::Store &s) { return s.AccountExists("994@alice"); }));

    // Wrong and used codes reopen the window with their tip.
    struct Case {
        const char *code;
        const char *tip;
    } cases[] = {{"WRONG", "Invalid_code"}, {"USED", "code_used"}};
    // A refused code gives two windows in a fixed order: the invite window first, then the message
    // box with the reason, here "Invalid_code" for WRONG and "code_used" for USED.
    for (const auto &c : cases) {
        // Empties the recorder so that each round counts its own windows only.
        frames.calls.clear();
        TolvekAccountModule::Instance()->InviteOk(c.code);
        Settle();
        ASSERT_EQ(frames.calls.size(), 2u) << c.code;
        EXPECT_EQ(ArgsTool::Get<int>(&frames.calls[0], 0), Tools::FRAME_ID_TIPSINVITECODE_FRAME);
        EXPECT_EQ(ArgsTool::Get<int>(&frames.calls[1], 0), Tools::FRAME_ID_TIPS);
        EXPECT_EQ(ArgsTool::Get<std::string>(&frames.calls[1], 2), c.tip);
    }
    TolvekAccountModule::Instance()->InviteOk("GOOD");
    Settle();
    ASSERT_EQ(success.calls.size(), 1u);

    // The same account on the same device later: no window, even though the code is still demanded.
    RootModule::DestroyInstance();
    // The configuration went away with the modules, so it has to be set again for the second start
    // to demand a code at all.
    SetConfig(1);
    frames.calls.clear();
    Login();
    EXPECT_TRUE(frames.calls.empty());
    // This recorder was not cleared, so it holds one success from each of the two logins.
    EXPECT_EQ(success.calls.size(), 2u);
}

TEST_F(LoginTest, InviteCancelLogsOutAndRestarts) {
    SetConfig(1);
    TolvekAccountModule::Instance()->ShowLogin();
    Settle();
    TolvekAccountModule::Instance()->InviteCancel();
    Step();
    EXPECT_EQ(logoLoads, 1);
    // No stored user remains, so the next start goes to the channel instead of signing the same
    // account in again.
    EXPECT_TRUE(RootModule::LoginData.empty());
}

TEST_F(LoginTest, AccountSwitchRestartsAndLogsInAsTheNewUserWithoutTheChannelScreen) {
    Login();
    host::KeyValueStore::Default().SetString("Skills", "alice's run");
    ChannelSDK::Instance().SwitchAccount("bob", "Bob");
    Settle();
    EXPECT_EQ(logoLoads, 1);
    // The switch leaves bob's details here, and this data survives the restart. The next login
    // takes the user from it, which is why the channel's login count stays the same.
    ASSERT_FALSE(RootModule::LoginData.empty());
    int loginsBefore = ChannelSDK::Instance().calls.logins;

    Notices success(NoticeID::HOME_LOGINSUCCESS);
    Login();
    EXPECT_EQ(ChannelSDK::Instance().calls.logins, loginsBefore);
    EXPECT_TRUE(Logged("[1-7-1]"));
    // Alice's login went through the channel and logged this record, so its absence also shows
    // that the queue no longer holds what was logged before the restart.
    EXPECT_FALSE(Logged("[1-7-2]"));
    ASSERT_EQ(success.calls.size(), 1u);
    EXPECT_EQ(ServerModule::Instance()->Gid, "994@bob");
    // Bob's gid differs from the stored one, so alice's run is wiped like that of any other
    // account.
    EXPECT_EQ(host::KeyValueStore::Default().GetString("Skills"), "");
}

// The opposite of the account switch: no user is stored, so the next login asks the channel again,
// its login count rises by one, and the log shows "[1-7-2]" instead of "[1-7-1]".
TEST_F(LoginTest, LogoutRestartsAndTheNextStartShowsTheChannelLogin) {
    Login();
    AccountModule::Instance()->Logout();
    Settle();
    EXPECT_EQ(logoLoads, 1);
    EXPECT_TRUE(RootModule::LoginData.empty());
    int loginsBefore = ChannelSDK::Instance().calls.logins;
    Login();
    EXPECT_EQ(ChannelSDK::Instance().calls.logins, loginsBefore + 1);
    EXPECT_TRUE(Logged("[1-7-2]"));
}

// Calls the error handler directly with made-up answers, so no server takes part. A null or empty
// column means that this kind of dialog must not appear. For example, -9 opens the invite window
// and then a box saying "Invalid_code", while -1 opens nothing and passes the server's detail on
// as a SYNC_ERROR.
TEST_F(LoginTest, ServerErrorsShowTheirDialogs) {
    TolvekAccountModule *account = TolvekAccountModule::Instance();
    Notices sync(NoticeID::SYNC_WINDOW), frames(NoticeID::ADD_FRAME), errors(NoticeID::SYNC_ERROR);
    struct Case {
        int result;
        const char *syncTitle; // a sync dialog with this title and text
        const char *syncText;
        std::vector<int> frameIds; // windows opened, in order
        const char *tip;           // the message box's text
        const char *errorLine;     // the SYNC_ERROR text
    } cases[] = {
        {-3, nullptr, nullptr, {Tools::FRAME_ID_TIPS}, "code_received", nullptr},
        {-4, nullptr, nullptr, {Tools::FRAME_ID_TIPS}, "code_input_error", nullptr},
        {-5, nullptr, nullptr, {Tools::FRAME_ID_TIPS}, "no_eligible", nullptr},
        {-6, "notice", "server_down", {}, nullptr, nullptr},
        {-8, "notice", "relog", {}, nullptr, nullptr},
        {-9, nullptr, nullptr, {Tools::FRAME_ID_TIPSINVITECODE_FRAME, Tools::FRAME_ID_TIPS}, "Invalid_code", nullptr},
        {-10, nullptr, nullptr, {Tools::FRAME_ID_TIPSINVITECODE_FRAME, Tools::FRAME_ID_TIPS}, "code_used", nullptr},
        {-1, nullptr, nullptr, {}, nullptr, "what the server said"},
    };
    for (const auto &c : cases) {
        // The three recorders live through the whole table, so they are emptied before each row.
        sync.calls.clear();
        frames.calls.clear();
        errors.calls.clear();
        account->ErrorHandler(ServerModule::ErrorType::ServerLogic, "m",
                              json{{"result", c.result}, {"detail", "what the server said"}}, nullptr);
        SCOPED_TRACE(c.result);
        if (c.syncTitle) {
            ASSERT_EQ(sync.calls.size(), 1u);
            EXPECT_EQ(ArgsTool::Get<std::string>(&sync.calls[0], 0), c.syncTitle);
            EXPECT_EQ(ArgsTool::Get<std::string>(&sync.calls[0], 1), c.syncText);
            // A title, a text and one button record make three entries; a dialog that also offers
            // a retry has a fourth.
            EXPECT_EQ(sync.calls[0].size(), 3u); // one button: break_off
        } else {
            EXPECT_TRUE(sync.calls.empty());
        }
        std::vector<int> ids;
        for (auto &f : frames.calls)
            ids.push_back(ArgsTool::Get<int>(&f, 0));
        EXPECT_EQ(ids, c.frameIds);
        if (c.tip) {
            // The message box is the last window opened in the rows that have a tip, so its text
            // is in the last array.
            EXPECT_EQ(ArgsTool::Get<std::string>(&frames.calls.back(), 2), c.tip);
        }
        ASSERT_EQ(errors.calls.size(), c.errorLine ? 1u : 0u);
        if (c.errorLine) {
            EXPECT_EQ(ArgsTool::Get<std::string>(&errors.calls[0], 0), c.errorLine);
        }
    }
    errors.calls.clear();
    // With an empty JSON value there is no result code to go by, so the text is built from the
    // kind of error, a colon and the message.
    account->ErrorHandler(ServerModule::ErrorType::Parse, "not base64", json(), nullptr);
    ASSERT_EQ(errors.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<std::string>(&errors.calls[0], 0), "Parse:not base64");
}

TEST_F(LoginTest, NoAnswerOffersRetryThatLogsInOnceTheServerIsBack) {
    // Signed in with the channel already (an account switch's stored user); then the game server goes away.
    iAccountUserInfo user;
    user.uid = "alice";
    user.userName = "Alice";
    // The token has to be fetched while the server is still running, since the server is what
    // issues it.
    user.token = server->LoginToken("alice");
    RootModule::LoginData = user.ToJson();
    // The client's launch URL contains this port, so the server started later must take the same
    // one for the retry to reach it.
    int port = server->Port();
    server.reset();
    Notices sync(NoticeID::SYNC_WINDOW), success(NoticeID::HOME_LOGINSUCCESS);
    Login();
    ASSERT_EQ(sync.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<std::string>(&sync.calls[0], 0), "error");
    // rfind with position 0 tests for a prefix only, because the rest of the text depends on how
    // the connection failed.
    EXPECT_EQ(ArgsTool::Get<std::string>(&sync.calls[0], 1).rfind("Connect:", 0), 0u);
    // When there is no answer at all the dialog has two buttons, retry as entry 2 and break_off as
    // entry 3. In the maintenance dialog, break_off is the only one and sits at entry 2.
    auto retry = ArgsTool::GetRecord<ButtonData>(&sync.calls[0], 2);
    auto breakOff = ArgsTool::GetRecord<ButtonData>(&sync.calls[0], 3);
    ASSERT_TRUE(retry && breakOff);
    EXPECT_EQ(retry->text, "retry");
    EXPECT_EQ(breakOff->text, "break_off");

    // Uses the same data directory and settings as the first server, which is what lets it accept
    // a token issued before the stop.
    server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
    ASSERT_EQ(server->Start(port), port);
    // Runs the button's action as a click would. One success after it shows that the interrupted
    // login was carried through without a second call to Login.
    retry->action();
    Settle();
    EXPECT_EQ(success.calls.size(), 1u);
}

TEST_F(LoginTest, MaintenanceShowsServerDownAndBreakOffLogsOut) {
    server->WithStore([](devserver::Store &s) { s.SetMeta("maintenance", "1"); });
    Notices sync(NoticeID::SYNC_WINDOW);
    Login();
    ASSERT_EQ(sync.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<std::string>(&sync.calls[0], 1), "server_down");
    auto breakOff = ArgsTool::GetRecord<ButtonData>(&sync.calls[0], 2);
    ASSERT_TRUE(breakOff);
    // Breaking off logs the player out, which shows as a load of the logo scene once the requests
    // have settled.
    breakOff->action();
    Settle();
    EXPECT_EQ(logoLoads, 1);
}

TEST_F(LoginTest, RedeemedGiftGrantsItsDiamonds) {
    server->WithStore([](devserver::Store &s) { s.AddGift("GIFT50", 50, "994", 4000000000); });
    Login();
    // Read after the login, because the balance belongs to the downloaded profile.
    int before = DataModule::Instance()->Diamond();
    Notices frames(NoticeID::ADD_FRAME), closes(NoticeID::FRAME_CLOSE);
    // A granted gift closes the redeem window and opens one new window. The recorders were made
    // after the login, so they hold nothing from it.
    TolvekAccountModule::Instance()->RedeemGift("GIFT50");
    Settle();
    EXPECT_EQ(DataModule::Instance()->Diamond(), before + 50);
    ASSERT_EQ(closes.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_REDEEMGIFT);
    ASSERT_EQ(frames.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&frames.calls[0], 0), Tools::FRAME_ID_NEW_BOX_FRAME);
    EXPECT_EQ(ArgsTool::Get<int>(&frames.calls[0], 1), 6);

    // A second redemption is refused by the server: nothing more is granted.
    TolvekAccountModule::Instance()->RedeemGift("GIFT50");
    Settle();
    // Still only 50 above the starting balance, so the refused second try neither added to it nor
    // took the first grant back.
    EXPECT_EQ(DataModule::Instance()->Diamond(), before + 50);
}

TEST_F(LoginTest, TheLoginEndsByAskingPricesAndMakingTheActivities) {
    // Covers both forms a price may take, text for gems_60 and big, and a plain number for card.
    ChannelSDK::Instance().script.goodsInfo = R"({"gems_60":{"price":"6.00","currencyCode":"CNY"},
        "card":{"price":12.5,"currencyCode":"USD"},"big":{"price":"1234.567","currencyCode":"CNY"}})";
    Login();
    auto *account = TolvekAccountModule::Instance();
    // Exactly one channel function is called during the login, and it is the question for the
    // prices.
    EXPECT_EQ(ChannelSDK::Instance().calls.functions.size(), 1u);
    EXPECT_TRUE(account->GoodsInfoInited);
    // Prices are read as numbers and written out again with at most six significant digits and no
    // trailing zeros: "6.00" becomes "6 CNY" and "1234.567" becomes "1234.57 CNY".
    EXPECT_EQ(account->GoodsInfoData,
              (std::map<std::string, std::string>{{"big", "1234.57 CNY"}, {"card", "12.5 USD"}, {"gems_60", "6 CNY"}}));
    EXPECT_TRUE(RootModule::Instance()->HasModule<ActivityModule>());

    // An answer that does not read leaves the stored prices and the flag as they were.
    account->GoodsInfoInited = false;
    // Fails at three different depths: a price that is not a number, a list in place of an object,
    // and text that is not JSON. The flag was set to false by hand just before, so a bad answer
    // that raised it would be noticed.
    for (const char *bad : {R"({"x":{"price":"six","currencyCode":"CNY"}})", R"([])", "not json"}) {
        account->HandleSDKFuncSuccess(bad);
        EXPECT_FALSE(account->GoodsInfoInited) << bad;
    }
    EXPECT_EQ(account->GoodsInfoData.size(), 3u);
    EXPECT_TRUE(log.HasError("商品价格"));
}

TEST_F(LoginTest, RoleRecordIsBuiltOnceFromTheChannel) {
    ChannelSDKModule *sdk = ChannelSDKModule::Instance();
    // The first call builds the record and later calls return that same one, so a value that is to
    // appear in it has to be known before this point.
    const auto &role = sdk->RoleInfo();
    EXPECT_EQ(role.at("serverId"), "994");
    EXPECT_EQ(role.at("serverName"), "994服务器");
    EXPECT_EQ(role.at("roleCreateTime"), "1577808000");
    // std::any keeps the exact type it was given, so the time is passed as int64_t; a plain int
    // literal would be held as an int.
    sdk->Function(AccountFunction::SET_REGIST_TIME, {std::any(int64_t{1700000000})});
    EXPECT_EQ(sdk->RegistTime, 1700000000);
    // Asks for the record again instead of using the reference from above, so a rebuild on the
    // second call would be caught as well.
    EXPECT_EQ(sdk->RoleInfo().at("roleCreateTime"), "1577808000"); // the built record does not change
}

} // namespace
