/*
 * Sends the game's server calls over real HTTP and checks what comes back on two paths: the
 * callback of the call and the shared error handler, whose calls are collected in reports. Network
 * answers are awaited in real time by Settle, while resend and payment delays pass only when a
 * test steps the clock, so most tests alternate the two. Small extra HTTP servers supply the bad
 * pages, slow answers and header records that the game server does not. The last two tests need no
 * server and check the sealing and decoding rules directly.
 */
#include "online/server/ServerModule.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "host/codec/Base64.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/account/ChannelSDK.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/server/AABB.h"
#include "online/server/ServerReply.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <sstream>
#include <thread>

namespace {

using json = nlohmann::json;
using NuroGame::ServerModule;
using ErrorType = ServerModule::ErrorType;

// One call of the error handler, copied so that it can be examined after the handler has returned.
// The retry action is kept as well, and a test can run it later to repeat the request.
struct Reported {
    ErrorType type;
    std::string message;
    json reply;
    ServerModule::RetryAction retry;
};

// The game's server link against the real local server on loopback, on the fixture's manual clock.
class ServerModuleTest : public nurotest::HostTest {
protected:
    ServerModuleTest() : settings(host::Settings::Generate()) {
        // The settings are made current before the server and the module exist, and the server
        // gets the same object, so both ends work from identical values.
        host::Settings::SetCurrent(settings);
        server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
        // Start returns the port it obtained, which BaseUrl then reports; a value of 0 or below
        // counts as a failed start.
        EXPECT_GT(server->Start(0), 0);
        NuroGame::ChannelSDK::Instance().Reset();
        NuroGame::AnalyticsFacade::Clear();
        // The address is set before the module is created. It can be changed later as well, and
        // requests made after that go to the new one.
        PointAt(server->BaseUrl());
        module = ServerModule::Instance();
        module->SetErrorHandler(
            [this](ErrorType type, const std::string &message, const json &reply, ServerModule::RetryAction retry) {
                reports.push_back({type, message, reply, std::move(retry)});
            });
    }
    // The order matters. Requests are cancelled first, because their callbacks point into this
    // fixture and into the test's locals. The connections close next, then the module goes, and
    // only then the server. The static address, facade records and settings are put back last so
    // that the following test does not inherit them.
    ~ServerModuleTest() override {
        host::Http::CancelAll();
        host::Http::CloseConnections();
        NuroGame::RootModule::DestroyInstance();
        server.reset();
        NuroGame::ServerModule::LaunchURL.clear();
        NuroGame::AnalyticsFacade::Clear();
        host::Settings::SetCurrent(std::nullopt);
    }

    // Lets every request in flight finish, then runs one frame so routines they started are scheduled.
    void Settle() {
        // This is needed after stepping the clock too: a step only starts a resend that has come
        // due, and its answer still has to travel over a real socket.
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        Step();
    }
    // Logs in and stores the account and ticket in the module, which the calls behind the login
    // gate need. The callback refers to locals of this function, which is fine because Settle
    // finishes the request before they go.
    void LoginAs(const std::string &uid) {
        std::string gid = "994@" + uid;
        bool ok = false;
        module->Login(gid, server->LoginToken(uid), [&](bool success, const json &r) {
            ok = success;
            module->Gid = gid;
            module->Ticket = r.value("ticket", "");
        });
        Settle();
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(ok);
    }
    // Runs a development-server command directly on the running server's store, without HTTP. The
    // result is 0 on success; the printed text is thrown away.
    int Command(std::vector<std::string> args) {
        std::stringstream out, err;
        return server->WithStore(
            [&](devserver::Store &store) { return devserver::Commands::Run(store, settings, args, out, err); });
    }
    // Records every call of a callback.
    // The server the app was started against.
    void PointAt(const std::string &url) {
        base = url;
        ServerModule::LaunchURL = url;
    }
    // The analytics events the link reported, by name with their texts.
    static std::vector<std::pair<std::string, std::map<std::string, std::string>>> Events() {
        std::vector<std::pair<std::string, std::map<std::string, std::string>>> out;
        for (const auto &call : NuroGame::AnalyticsFacade::Calls()) {
            if (call.method != "OnEvent")
                continue;
            std::map<std::string, std::string> params;
            // Texts are copied as they are, because dump() would put quotes around them. Other
            // values become their JSON text, so a number 2 reads as "2".
            for (const auto &[key, value] : call.params.items())
                params[key] = value.is_string() ? value.get<std::string>() : value.dump();
            out.emplace_back(call.text, params);
        }
        return out;
    }
    // The callback keeps a reference, so the vector must outlive the request. Calls are appended
    // rather than replaced, which lets a test count how often a callback ran.
    ServerModule::Callback Into(std::vector<std::pair<bool, json>> &calls) {
        return [&calls](bool ok, const json &reply) { calls.emplace_back(ok, reply); };
    }

    host::Settings settings;
    std::unique_ptr<devserver::GameServer> server;
    std::string base;
    ServerModule *module = nullptr;
    std::vector<Reported> reports;
};

TEST_F(ServerModuleTest, EveryOperationRoundTrips) {
    ASSERT_EQ(Command({"add-mail", "--channel", "994", "--mailid", "1", "--name", "all", "--desc", "d"}), 0);
    ASSERT_EQ(Command({"add-mail", "--to", "994@42", "--mailid", "2", "--name", "mine", "--desc", "d"}), 0);
    ASSERT_EQ(Command({"add-gift", "--code", "GIFT", "--diamond", "30"}), 0);
    ASSERT_EQ(Command({"set-notice", "--channel", "994", "--title", "T", "--text", "Body"}), 0);
    // Answers come in any order, so each call files its answer under its own name.
    std::map<std::string, std::pair<bool, json>> got;
    // The name is captured by value because the argument is gone when the answer arrives. A second
    // answer under the same name would overwrite the first, so got.size() counts names, not calls.
    auto as = [&got](std::string name) {
        return [&got, name](bool ok, const json &reply) { got[name] = {ok, reply}; };
    };

    // These run before login.
    module->GetServerTime(as("time"));
    module->GetPublicPost(as("public"));
    module->GetActivity(as("activity"));
    module->GetNotice(994, as("notice"));
    module->GetConfige(994, as("config"));
    Settle();
    ASSERT_EQ(got.size(), 5u);
    for (auto &[name, answer] : got) {
        EXPECT_TRUE(answer.first) << name << answer.second.dump();
    }
    EXPECT_GT(got["time"].second["time"].get<int64_t>(), 1600000000);
    // Mail added for a whole channel is read as the public post, without a login. Mail added for
    // one account appears only in that account's "maillist" further down.
    EXPECT_EQ(got["public"].second["value"][0]["name"], "all");
    // Having no activity is still a success, with an empty text as the value.
    EXPECT_EQ(got["activity"].second["value"], "");
    EXPECT_EQ(got["notice"].second["data"]["Title"], "T");
    EXPECT_TRUE(got["config"].second["data"].contains("minversion"));

    LoginAs("42");
    got.clear();
    module->SetValue("score", "900", "", as("set score"));
    module->SetValue("status", "eyJhIjoxfQ==", "", as("set status"));
    module->SetValue("diamond", "10", "gift,shop", as("set diamond"));
    // The writes must be finished before the reads start. Requests in flight together have no
    // fixed order, so a read could otherwise overtake the write it depends on.
    Settle();
    module->GetValue("diamond", as("diamond"));
    module->GetValue("maillist", as("maillist"));
    module->GetAllValues(as("all"));
    module->GetScoreRank(500, as("temp"));
    module->GetScoreHighestRank(as("highest"));
    module->GetTopRealtime(as("realtime"));
    module->GetTopLastweek(as("lastweek"));
    module->RedeemGift("GIFT", as("gift"));
    Settle();
    // Three writes, seven reads and one gift.
    ASSERT_EQ(got.size(), 11u);
    for (auto &[name, answer] : got) {
        EXPECT_TRUE(answer.first) << name << answer.second.dump();
    }
    EXPECT_EQ(got["diamond"].second["value"], "10");
    EXPECT_EQ(got["maillist"].second["value"][0]["name"], "mine");
    EXPECT_EQ(got["all"].second["values"]["score"], "900");
    // A score of 500 ranks first although this account has 900 stored, so its own entry does not
    // count against it.
    EXPECT_EQ(got["temp"].second["rank"], 1); // nobody else has a score
    EXPECT_EQ(got["temp"].second["percent"], 100);
    EXPECT_EQ(got["highest"].second["rank"], 1);
    EXPECT_EQ(got["realtime"].second["realtime_top_n"][0]["GID"], "994@42");
    EXPECT_EQ(got["realtime"].second["realtime_top_n"][0]["Status"], "eyJhIjoxfQ==");
    EXPECT_TRUE(got["lastweek"].second["top_n"].empty());
    EXPECT_EQ(got["gift"].second["value"]["diamond"], 30);
    EXPECT_TRUE(reports.empty());

    // A value the server owns lands in the profile as it stands, not marked to be sent back.
    bool synced = false;
    // The value is changed on the server's side only, so the profile can learn the 12 solely
    // through the sync below.
    ASSERT_EQ(Command({"replenish", "--gid", "994@42", "--row", "12"}), 0);
    module->SyncAndSet_KV(
        "replenishment", [&] { synced = true; }, nullptr);
    Settle();
    EXPECT_TRUE(synced);
    auto *profile = NuroGame::DataModule::Instance();
    EXPECT_EQ(profile->Replenishment(), 12);
    profile->UpdateNormalData();
    Settle();
    EXPECT_TRUE(reports.empty()) << "the server refuses writes of its own keys, so none was tried";
}

TEST_F(ServerModuleTest, LoginGateSendsNothing) {
    std::vector<std::pair<bool, json>> calls;
    module->GetValue("gold", Into(calls));
    module->SetValue("gold", "1", "", Into(calls));
    module->GetTopRealtime(Into(calls));
    module->GetTopLastweek(Into(calls));
    module->RedeemGift("X", Into(calls));
    module->ConfirmPayByCpId("x", true, Into(calls));
    // Checked before Settle, so it shows that no request was even queued, rather than that one was
    // sent and has ended.
    EXPECT_EQ(host::Http::PendingCount(), 0u);
    Settle();
    // A caller refused at the gate hears nothing at all, not even false, so it must not wait for
    // its callback. The log line is the only sign, one for each of the six calls.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string &e) { return e.find("Have Not Login") != std::string::npos; }),
              6);
}

TEST_F(ServerModuleTest, ResultCodesReachTheirRoutes) {
    LoginAs("7");
    ASSERT_EQ(Command({"add-gift", "--code", "ONCE", "--diamond", "1"}), 0);
    ASSERT_EQ(Command({"add-gift", "--code", "ELSEWHERE", "--diamond", "1", "--channel", "1"}), 0);
    std::vector<std::pair<bool, json>> calls;
    // Uses the code up, so the same code in the table below is answered with -3.
    module->RedeemGift("ONCE", Into(calls));
    Settle();
    struct Case {
        std::string code;
        int result;
    };
    // ELSEWHERE was added for channel 1 while the account belongs to 994, which gives -5. WRONG
    // was never added and gives -4.
    for (const Case &c : std::vector<Case>{{"ONCE", -3}, {"WRONG", -4}, {"ELSEWHERE", -5}}) {
        calls.clear();
        reports.clear();
        module->RedeemGift(c.code, Into(calls));
        Settle();
        // A refusal goes both ways: the callback hears false with the whole reply, and the handler
        // gets one report whose message is the reply's detail.
        ASSERT_EQ(calls.size(), 1u) << c.code;
        EXPECT_FALSE(calls[0].first);
        EXPECT_EQ(calls[0].second["result"], c.result);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].type, ErrorType::ServerLogic);
        EXPECT_EQ(reports[0].message, calls[0].second["detail"]);
        EXPECT_EQ(reports[0].reply["result"], c.result);
    }

    // -6 reaches the handler without a log line.
    ASSERT_EQ(Command({"maintenance", "on"}), 0);
    calls.clear();
    reports.clear();
    log.Clear();
    module->GetServerTime(Into(calls));
    Settle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].first);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].reply["result"], -6);
    EXPECT_FALSE(log.HasError("ServerLogic"));
    ASSERT_EQ(Command({"maintenance", "off"}), 0);

    // Another device logs in: this one's ticket answers -8, and the retry action sends the same call again.
    std::string oldTicket = module->Ticket;
    // The second login of the same account makes the first ticket invalid. Putting the old one
    // back lets the module play the device that was replaced.
    LoginAs("7");
    module->Ticket = oldTicket;
    reports.clear();
    calls.clear();
    module->GetValue("gold", Into(calls));
    Settle();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].reply["result"], -8);
    reports[0].retry();
    Settle();
    // The first refusal had already reached the callback, so the repeated call makes it two.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ServerModuleTest, PaymentLadderAsksAgainOnRealTimeUntilPaid) {
    LoginAs("7");
    std::string cp = "994@7-1700000000";
    std::vector<std::pair<bool, json>> calls;
    module->ConfirmPayByCpId(cp, false, Into(calls));
    Settle();
    // Three seconds are longer than the first delay of the ladder, which is 2 s, so a repeat would
    // have shown up by now.
    StepSeconds(3);
    Settle();
    EXPECT_EQ(calls.size(), 1u) << "a confirmation without the retry flag asks once";

    calls.clear();
    module->ConfirmPayByCpId(cp, true, Into(calls));
    Settle();
    ASSERT_EQ(calls.size(), 1u);
    // As long as the server knows no payment for this order it answers -2. The callback hears that
    // on each attempt, not just at the end.
    EXPECT_EQ(calls[0].second["result"], -2);
    EXPECT_TRUE(reports.empty()) << "-2 never reaches the error handler";
    // Stops just short of the 2 s delay. Together with the 0.2 s that follow it makes 2.1 s, so
    // the second request starts between the two checks.
    StepSeconds(1.9);
    Settle();
    EXPECT_EQ(calls.size(), 1u);
    StepSeconds(0.2); // 2 s after the first answer
    Settle();
    EXPECT_EQ(calls.size(), 2u);
    // The delay of 5 s counts from the second answer, not from the start of the ladder.
    StepSeconds(5.1);
    Settle();
    EXPECT_EQ(calls.size(), 3u);
    json extra = {{"goodsID", "gem6"}, {"nurogameOrderID", cp}};
    // The payment is entered while the ladder waits out its 10 s, and the fourth request is the
    // one that finds it.
    ASSERT_EQ(Command({"pay-order", "--gid", "994@7", "--cp-id", cp, "--extra", extra.dump()}), 0);
    StepSeconds(10.1);
    Settle();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[3].first);
    // The extra data was handed over as text and comes back as a JSON object.
    EXPECT_EQ(calls[3].second["extra"], extra);
    // The next delay would have been 30 s, so 60 s are enough to reveal a request that should not
    // happen.
    StepSeconds(60);
    Settle();
    EXPECT_EQ(calls.size(), 4u) << "a confirmed order ends the ladder";
}

TEST_F(ServerModuleTest, LadderRunsElevenRequestsAndEndsWithTheModule) {
    LoginAs("7");
    std::vector<std::pair<bool, json>> calls;
    module->ConfirmPayByCpId("994@7-1", true, Into(calls));
    Settle();
    // One request at once and one after each of these ten delays make eleven. Settle has to run
    // inside the loop, because a delay starts only when the previous answer is in.
    for (int delay : {2, 5, 10, 30, 60, 120, 300, 300, 300, 300}) {
        StepSeconds(delay + 0.05, 0.25);
        Settle();
    }
    EXPECT_EQ(calls.size(), 11u);
    // Longer than the longest delay of 300 s, so a twelfth request would have been sent.
    StepSeconds(400, 0.5);
    Settle();
    EXPECT_EQ(calls.size(), 11u);

    calls.clear();
    module->ConfirmPayByCpId("994@7-2", true, Into(calls));
    Settle();
    // The first answer is in and the 2 s wait has begun. The module pointer must not be used after
    // this call.
    NuroGame::RootModule::DestroyInstance();
    Step();
    StepSeconds(3);
    Settle();
    EXPECT_EQ(calls.size(), 1u) << "destroying the module cancels its ladder";
}

TEST_F(ServerModuleTest, TransportFailuresResendAsTheConfigurationAllows) {
    PointAt("http://127.0.0.1:1/"); // nothing listens on port 1
    std::vector<std::pair<bool, json>> calls;
    module->GetServerTime(Into(calls));
    Settle();
    // Gives a resend time to happen, so the single report below shows that there was none.
    StepSeconds(3);
    Settle();
    EXPECT_TRUE(calls.empty()) << "a progress call gets no callback when nothing answers";
    ASSERT_EQ(reports.size(), 1u) << "no resends before the configuration is loaded";
    EXPECT_EQ(reports[0].type, ErrorType::Connect);
    EXPECT_TRUE(reports[0].message.starts_with("7")) << reports[0].message; // CURLE_COULDNT_CONNECT
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].first, "HTTPError");
    EXPECT_EQ(Events()[0].second.at("Inited"), "False");

    // Loads a configuration that allows two resends. The calls after this follow it, and the error
    // events are counted afresh.
    ASSERT_TRUE(NuroGame::ConfigModule::Instance()->SetData(json{
        {"result", 1},
        {"data", {{"uin", ""}, {"ioskey", ""}, {"androidkey", ""}, {"minversion", "1.0.0"}, {"unknown_resend", 2}}}}));
    reports.clear();
    NuroGame::AnalyticsFacade::Clear();
    module->GetConfige(994, Into(calls));
    Settle();
    EXPECT_TRUE(reports.empty()) << "the first attempt of a configuration fetch shows no progress";
    // The two resends are due 2 s apart, and each needs its own Settle because the wait starts
    // with the failure before it.
    for (int i = 0; i < 2; ++i) {
        StepSeconds(2.05);
        Settle();
    }
    EXPECT_EQ(reports.size(), 2u) << "resends run with the progress flag";
    // Analytics hears of all three attempts, while the handler heard only of the two resends. The
    // last event carries the resend number 2.
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events().back().second.at("retry"), "2");
    ASSERT_EQ(calls.size(), 1u) << "once no resend is left the fetch hears false";
    EXPECT_FALSE(calls[0].first);
    // No answer ever arrived, so the reply is null and a callback must not look up fields in it
    // before checking the flag.
    EXPECT_TRUE(calls[0].second.is_null());
}

// A stand-in for what can sit between the game and its server: a proxy's HTML page and a stalled answer.
class BrokenServer {
public:
    BrokenServer() {
        http.Get("/time", [](const httplib::Request &, httplib::Response &res) {
            res.status = 502;
            res.set_content("<html><body>Bad Gateway</body></html>", "text/html");
        });
        http.Get("/config", [](const httplib::Request &, httplib::Response &res) {
            // Longer than the request timeout the test sets, so the client gives up before the
            // answer is written.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known on return. The loop below
        // then waits until the server is running, and the first request cannot come too early.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) {
            std::this_thread::yield();
        }
    }
    // The client's idle connections are closed first so that the server has none left to wait for
    // when it stops. The join is required: destroying a thread that is still joinable ends the
    // program.
    ~BrokenServer() {
        host::Http::CloseConnections();
        http.stop();
        thread.join();
    }
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

// Remembers how each POST body was framed.
class FramingServer {
public:
    FramingServer() {
        // The pattern takes a POST to any path. The handler runs on a thread of the server while
        // the test reads on its own, hence the lock.
        http.Post(".*", [this](const httplib::Request &req, httplib::Response &res) {
            std::lock_guard<std::mutex> lock(mutex);
            // One entry is the two header values with a bar between them, and a missing header
            // gives an empty text. A sized body without either header is recorded as "|".
            framings.push_back(req.get_header_value("Transfer-Encoding") + "|" + req.get_header_value("Expect"));
            res.status = 502;
        });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) {
            std::this_thread::yield();
        }
    }
    ~FramingServer() {
        host::Http::CloseConnections();
        http.stop();
        thread.join();
    }
    // Returns a copy made under the lock, so the caller can compare it while the server goes on
    // recording.
    std::vector<std::string> Framings() {
        std::lock_guard<std::mutex> lock(mutex);
        return framings;
    }
    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> framings;
};

TEST_F(ServerModuleTest, ChunkedTransferFollowsTheLoadedConfiguration) {
    auto configure = [](bool chunked) {
        ASSERT_TRUE(NuroGame::ConfigModule::Instance()->SetData(json{{"result", 1},
                                                                     {"data",
                                                                      {{"uin", ""},
                                                                       {"ioskey", ""},
                                                                       {"androidkey", ""},
                                                                       {"minversion", "1.0.0"},
                                                                       {"unknown_chucked", chunked}}}}));
    };
    {
        // The block ends this server before the real one is addressed again.
        FramingServer framing;
        PointAt("http://127.0.0.1:" + std::to_string(framing.port) + "/");
        std::vector<std::pair<bool, json>> calls;
        module->Login("994@1", "token", Into(calls));
        Settle();
        configure(false);
        module->Login("994@1", "token", Into(calls));
        Settle();
        configure(true);
        module->Login("994@1", "token", Into(calls));
        Settle();
        // These logins fail with 502, which does not matter here because only the headers are
        // compared. The three entries stand for no configuration, one with false and one with
        // true.
        EXPECT_EQ(framing.Framings(), (std::vector<std::string>{"|", "|", "chunked|"}))
            << "chunked only once a loaded configuration asks for it";
    }
    // The real server reads a chunked body as well as a sized one.
    PointAt(server->BaseUrl());
    // The last configuration loaded still asks for chunked bodies, so this login is sent that way.
    LoginAs("8");
    EXPECT_FALSE(module->Ticket.empty());
}

TEST_F(ServerModuleTest, HtmlPagesAndTimeOutsReachTheErrorHandler) {
    BrokenServer broken;
    PointAt("http://127.0.0.1:" + std::to_string(broken.port) + "/");
    // Well under the 800 ms the slow handler takes, while the HTML page is answered at once.
    module->RequestTimeoutSeconds = 0.2;
    std::vector<std::pair<bool, json>> calls;
    module->GetServerTime(Into(calls));
    Settle();
    ASSERT_EQ(reports.size(), 1u);
    // An answer did arrive, so an error page counts as a parse failure and not as a connection
    // failure, whatever its HTTP status.
    EXPECT_EQ(reports[0].type, ErrorType::Parse);
    EXPECT_TRUE(calls.empty());

    reports.clear();
    module->GetConfige(994, Into(calls));
    Settle();
    ASSERT_EQ(calls.size(), 1u) << "a fetch without progress still hears its failure";
    EXPECT_FALSE(calls[0].first);
    module->GetServerTime(Into(calls));
    // The link appends its path to the base address. With the base ending in "/config?" the path
    // becomes the query, and the time request lands on the slow handler.
    PointAt("http://127.0.0.1:" + std::to_string(broken.port) + "/config?");
    module->GetServerTime(Into(calls));
    Settle();
    ASSERT_GE(reports.size(), 1u);
    // The request sent before the address changed fails quickly on the HTML page, so the timed-out
    // one is reported last.
    EXPECT_EQ(reports.back().type, ErrorType::Connect);
    EXPECT_NE(reports.back().message.find("timed out"), std::string::npos);
}

TEST_F(ServerModuleTest, FailingCallbacksAndBadRepliesBecomeParseErrors) {
    int calls = 0;
    module->GetServerTime([&](bool, const json &) {
        ++calls;
        throw std::runtime_error("caller broke");
    });
    Settle();
    // The exception is caught by the link and the callback is not called a second time with false.
    // What the caller threw reaches the handler as the message.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, ErrorType::Parse);
    EXPECT_EQ(reports[0].message, "caller broke");
    EXPECT_TRUE(log.HasError("Network Parse Error"));
}

TEST_F(ServerModuleTest, TicketNeverReachesTheLog) {
    LoginAs("7");
    std::string ticket = module->Ticket;
    ASSERT_FALSE(ticket.empty());
    log.Clear();
    // A null callback is accepted, for refused calls as well as for unanswered ones.
    module->GetValue("bad-name", nullptr);           // refused: logged with its URL
    module->SetValue("maillist", "[]", "", nullptr); // refused
    PointAt("http://127.0.0.1:1/");
    module->GetAllValues(nullptr); // no answer: the URL goes to analytics
    Settle();
    // Proves that addresses with a ticket parameter were really logged; without it the search
    // below could pass on an empty log. The check on Events() does the same for analytics.
    EXPECT_TRUE(log.HasError("ticket="));
    for (const auto &line : log.errors) {
        EXPECT_EQ(line.find(ticket), std::string::npos) << line;
    }
    ASSERT_FALSE(Events().empty());
    for (const auto &[name, params] : Events()) {
        for (const auto &[key, value] : params) {
            EXPECT_EQ(value.find(ticket), std::string::npos) << key;
        }
    }
    // The value goes but its key stays. An escaped quote does not end the text early, and a number
    // is replaced by an empty text just like a string.
    EXPECT_EQ(NuroGame::ServerReply::Redact(R"({"result":1,"ticket":"abc\"d","token": 12})"),
              R"({"result":1,"ticket":"","token": ""})");
}

TEST(ServerSealingRules, InterweaveEncodeAndDigest) {
    using NuroGame::AABB;
    // The input is the text, its length, the secret and the secret's length in one row, dealt out
    // in turn to the two halves. Positions 0, 2, 4 and so on give "13579S", the others "246891".
    auto [a1, a2] = AABB::Interweave("123456789", "S");
    // "123456789" "9" "S" "1": 12 characters.
    EXPECT_EQ(a1, "13579S");
    EXPECT_EQ(a2, "24689"
                  "1");
    std::string secret(19, 'k');
    auto [n1, n2] = AABB::Interweave("994@1234", secret); // 8 + 1 + 19 + 2 = 30
    EXPECT_EQ(n1.size(), 15u);
    EXPECT_EQ(n2.size(), 15u);
    // One character more makes 31, which does not split evenly. A "$" fills it up to 32, and it
    // lands at the end of the second half.
    auto [o1, o2] = AABB::Interweave("994@12345", secret); // 31
    EXPECT_EQ(o1.size(), 16u);
    EXPECT_EQ(o2.size(), 16u);
    EXPECT_EQ(o2.back(), '$');
    auto [e1, e2] = AABB::Interweave("", "ab");
    // The row is "0", "ab", "2": an empty text still contributes its length.
    EXPECT_EQ(e1 + "|" + e2, "0b|a2");
    EXPECT_EQ(AABB::Encode("AB", ""), "AB");
    // Each byte is written as "@" and the sum of its value and the key byte: 65 + 1 = 66, then 66
    // + 1 = 67, with the one-byte key used again. An empty key leaves the text unchanged.
    EXPECT_EQ(AABB::Encode("AB", "\x01"), "@66@67");
    // Bytes count as 0 to 255 and the sum does not wrap: 255 + 255 = 510.
    EXPECT_EQ(AABB::Encode("\xff", "\xff"), "@510");
    // Before hashing, a character outside ASCII becomes a single "?", even though it takes three
    // bytes in UTF-8.
    EXPECT_EQ(AABB::MD5("a中"), AABB::MD5("a?"));
    EXPECT_EQ(AABB::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // A non-ASCII character is sealed with all its UTF-8 bytes.
    EXPECT_EQ(AABB::Encode("中", "\x00\x00\x00" + std::string(1, '\0')).size(), std::string("@228@184@173").size());
}

TEST(ServerReplyDecoding, StatusesOfBodies) {
    using NuroGame::DecodedReply;
    using NuroGame::ServerReply;
    std::string secret = "abcdefghijklmnopqrs";
    // Builds a body the way Decode expects it: XOR with the repeating secret, then Base64. XOR
    // with the same bytes a second time restores the text, so this mirrors the decoding.
    auto scramble = [&](std::string text) {
        for (size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char>(text[i] ^ secret[i % secret.size()]);
        }
        return host::Base64::Encode(text);
    };
    EXPECT_EQ(ServerReply::Decode(scramble(R"({"result":1})"), secret).json["result"], 1);
    // Line ends behind the Base64 text are tolerated.
    EXPECT_EQ(ServerReply::Decode(scramble(R"({"result":1})") + "\r\n", secret).status, DecodedReply::Status::Ok);
    EXPECT_EQ(ServerReply::Decode("<html>502</html>", secret).status, DecodedReply::Status::NotBase64);
    // An empty body is reported as bad Base64, not as an empty reply.
    EXPECT_EQ(ServerReply::Decode("", secret).status, DecodedReply::Status::NotBase64);
    // An array is valid JSON, but a reply has to be an object, so it gets the same status as text
    // that cannot be parsed.
    EXPECT_EQ(ServerReply::Decode(scramble("[1,2]"), secret).status, DecodedReply::Status::NotJson);
    // The byte 0xff cannot occur in UTF-8, so the text is refused although its brackets and quotes
    // are in order.
    EXPECT_EQ(ServerReply::Decode(scramble("{\"a\":\"\xff\"}"), secret).status, DecodedReply::Status::NotJson);
    // Deep nesting is refused before it is parsed (the parser and every dump of it recurse per level).
    std::string deep = R"({"result":1,"detail":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    DecodedReply tooDeep = ServerReply::Decode(scramble(deep), secret);
    EXPECT_EQ(tooDeep.status, DecodedReply::Status::NotJson);
    EXPECT_NE(tooDeep.error.find("deeper"), std::string::npos);
    std::string fine = R"({"result":1,"value":)" + std::string(30, '[') + std::string(30, ']') + "}";
    // Thirty arrays inside the object are still accepted, so ordinary nested values get through.
    EXPECT_EQ(ServerReply::Decode(scramble(fine), secret).status, DecodedReply::Status::Ok);
    // Brackets inside texts are not nesting.
    std::string quoted = R"({"result":1,"value":")" + std::string(500, '[') + R"("})";
    EXPECT_EQ(ServerReply::Decode(scramble(quoted), secret).status, DecodedReply::Status::Ok);
    // The result must be a whole number that fits: text is refused even if it holds digits, 1.5 is
    // not rounded, and 99999999999 is beyond the 32-bit limit of 2147483647.
    EXPECT_THROW(ServerReply::Result(json::parse(R"({"result":"1"})")), std::runtime_error);
    EXPECT_THROW(ServerReply::Result(json::parse(R"({"result":1.5})")), std::runtime_error);
    EXPECT_THROW(ServerReply::Result(json::parse(R"({"result":99999999999})")), std::runtime_error);
    // A missing detail throws as well instead of giving an empty text.
    EXPECT_THROW(ServerReply::Detail(json::parse(R"({"result":0})")), std::runtime_error);
}

} // namespace
