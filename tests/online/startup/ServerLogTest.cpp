/*
 * Drives the client event log against a local server and compares the exact text the server
 * stored. The fixture prepares the key-value store, the settings and a running server, then hands
 * out the log module with its upload address already set. Tests push records into the module's
 * queue, send them with UpdateRecord or by letting time pass, and read the result back through
 * Received. Store, settings, HTTP state and module registry are shared by the whole process, so
 * teardown resets them for the next test.
 */
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/store/KeyValueStore.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

namespace {

using NuroGame::RootModule;
using NuroGame::ServerLogModule;

// The client event log against the real local server on loopback.
class ServerLogTest : public nurotest::HostTest {
protected:
    ServerLogTest() : settings(host::Settings::Generate()) {
        // A device id, counter or account left in the store would change the expected texts, so it
        // is emptied before anything reads it.
        host::KeyValueStore::Default().DeleteAll();
        host::Settings::SetCurrent(settings);
        server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
        EXPECT_GT(server->Start(0), 0);
        // Read after Start, because the server is started with port 0 and its address is not fixed
        // beforehand.
        base = server->BaseUrl();
        // The server keeps only records that name one of its accounts; this device played as 994@8 before.
        server->WithStore([](devserver::Store &store) {
            store.CreateAccount("994@8", 1700000000);
            store.CreateAccount("994@9", 1700000000);
        });
        // This stored account is what an upload names while ServerModule has no Gid of its own.
        host::KeyValueStore::Default().SetString("gid", "994@8");
    }
    ~ServerLogTest() override {
        // Requests and connections go first, so none is still running when the modules and then
        // the server are destroyed.
        host::Http::CancelAll();
        host::Http::CloseConnections();
        RootModule::DestroyInstance();
        server.reset();
        host::Settings::SetCurrent(std::nullopt);
        host::Http::SetReachabilityOverride(std::nullopt);
        host::KeyValueStore::Default().DeleteAll();
    }
    // The version module as the start-up chain leaves it: the record named the local log server.
    NuroGame::VersionModule &Version() {
        auto *version = NuroGame::VersionModule::Instance();
        // Set on each call without touching Logid, so a test may choose Logid before or after
        // calling Module().
        version->LogURL = base;
        return *version;
    }
    ServerLogModule *Module() {
        Version();
        auto *m = ServerLogModule::Instance();
        Step(); // its start makes the device id
        return m;
    }
    std::vector<std::string> Received() {
        // Waits for uploads in flight. The returned list holds what the server stored since the
        // fixture started, so counts add up over several calls within a test.
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        return server->WithStore([](devserver::Store &store) { return store.ClientLog(); });
    }

    host::Settings settings;
    std::unique_ptr<devserver::GameServer> server;
    std::string base;
};

TEST_F(ServerLogTest, RecordsArePostedAsOneBatchWithDeviceAndAccount) {
    auto *log = Module();
    log->PushRecord(std::vector<int>{1, 3});
    // The string is the key of a stored counter and the numbers are what gets sent, with the count
    // appended: the two equal calls give [10-2-7-1] and [10-2-7-2], and the counter ends at 2.
    log->PushRecord("10-2-7", {10, 2, 7});
    log->PushRecord("10-2-7", {10, 2, 7});
    log->PushRecord("994@5");
    log->PushError("ServerModule: no answer");
    log->PushRecord(std::vector<int>{9, 11});
    log->UpdateRecord();
    // The queue is empty as soon as the upload is handed over, before the server has answered.
    EXPECT_TRUE(log->Queue().empty());

    std::string device = std::to_string(log->DeviceID());
    auto got = Received();
    ASSERT_EQ(got.size(), 1u);
    // No one is logged in: the account part is the one last logged in here, after a dot.
    EXPECT_EQ(got[0], device + "-.994@8-[1-3][10-2-7-1][10-2-7-2][994@5]ServerModule: no answer[9-11]");
    EXPECT_EQ(host::KeyValueStore::Default().GetInt("10-2-7"), 2);

    // With no account stored the part is a lone dot, and the server takes nothing from nobody.
    host::KeyValueStore::Default().SetString("gid", "");
    log->PushRecord(std::vector<int>{1, 4});
    log->UpdateRecord();
    EXPECT_TRUE(log->Queue().empty());
    // Still the one record from before: the second upload emptied the queue but added nothing on
    // the server.
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(ServerLogTest, TheAccountPartNamesTheLoggedInOrTheStoredAccount) {
    auto *log = Module();
    host::KeyValueStore::Default().SetString("gid", "994@8");
    log->PushRecord(std::vector<int>{1, 1});
    log->UpdateRecord();
    // Two uploads in flight at once may reach the server in either order: let the first one land.
    EXPECT_TRUE(host::Http::RunUntilIdle(10));
    // A Gid on ServerModule wins over the stored account and is written without the leading dot,
    // so .994@8 becomes 994@9 in the next upload.
    NuroGame::ServerModule::Instance()->Gid = "994@9";
    log->PushRecord(std::vector<int>{1, 2});
    log->UpdateRecord();
    auto got = Received();
    ASSERT_EQ(got.size(), 2u);
    std::string device = std::to_string(log->DeviceID());
    EXPECT_EQ(got[0], device + "-.994@8-[1-1]");
    EXPECT_EQ(got[1], device + "-994@9-[1-2]");
}

TEST_F(ServerLogTest, TheUploadRunsEveryRateSecondsOfRealTime) {
    auto *log = Module();
    log->PushRecord(std::vector<int>{6, 1});
    StepSeconds(0.5);
    EXPECT_EQ(log->Queue().size(), 1u) << "the first upload waits one second";
    StepSeconds(0.6);
    EXPECT_TRUE(log->Queue().empty());
    // The server configuration names the rate.
    ASSERT_TRUE(NuroGame::ConfigModule::Instance()->SetData(nlohmann::json{
        {"data", {{"uin", ""}, {"ioskey", ""}, {"androidkey", ""}, {"minversion", "1.0.0"}, {"recordrate", 5}}}}));
    EXPECT_EQ(log->UpdateRate, 5);
    // The second upload falls about two seconds after the start, and the five-second wait begins
    // there. The third record is pushed at about 2.3, is still queued at 6.3 and has left by 7.3.
    log->PushRecord(std::vector<int>{6, 2});
    StepSeconds(1.2);
    EXPECT_TRUE(log->Queue().empty()) << "the wait already running was read as one second";
    log->PushRecord(std::vector<int>{6, 3});
    StepSeconds(4.0);
    EXPECT_EQ(log->Queue().size(), 1u) << "from then on it waits five";
    StepSeconds(1.0);
    EXPECT_TRUE(log->Queue().empty());
    EXPECT_EQ(Received().size(), 3u);
}

TEST_F(ServerLogTest, SamplingDropsRecordsButKeepsErrors) {
    // With a Logid of 0 the device does not report: plain and counted records are dropped when
    // pushed, while errors are still queued.
    Version().Logid = 0;
    auto *log = Module();
    EXPECT_FALSE(log->Report());
    log->PushRecord(std::vector<int>{9, 9, 1});
    log->PushRecord("cnt", {2, 1});
    log->PushError("a failure");
    EXPECT_FALSE(host::KeyValueStore::Default().HasKey("cnt")) << "a silent device counts nothing either";
    log->UpdateData();
    EXPECT_EQ(log->Queue(), std::vector<std::string>{"a failure"}) << "UpdateData sends nothing for it";
    StepSeconds(1.1);
    auto got = Received();
    ASSERT_EQ(got.size(), 1u) << "the periodic upload still takes the error";
    EXPECT_EQ(got[0], std::to_string(log->DeviceID()) + "-.994@8-a failure");
}

TEST_F(ServerLogTest, OnlyEveryNthDeviceReports) {
    // Stored before Module() is called, since the module takes up its device id when it starts.
    host::KeyValueStore::Default().SetString("deviceID", "170000000042");
    auto *log = Module();
    // Report follows Logid as it stands at the call, so it can change after the start. The id ends
    // in 42: it divides evenly by 2, leaves 2 when divided by 5, and divides evenly by -1, hence
    // yes, no, yes.
    Version().Logid = 2;
    EXPECT_TRUE(log->Report());
    Version().Logid = 5;
    EXPECT_FALSE(log->Report());
    Version().Logid = -1;
    EXPECT_TRUE(log->Report());
}

TEST_F(ServerLogTest, FirstRecordsStopAtTheirMaximumButKeepCounting) {
    auto *log = Module();
    // Five calls with a maximum of 3: the first three are queued with their count, the last two
    // only raise the stored counter to 5.
    for (int i = 0; i < 5; ++i)
        log->PushFirstRecord(3, "first-2-4", {2, 4});
    EXPECT_EQ(log->Queue(), (std::vector<std::string>{"[2-4-1]", "[2-4-2]", "[2-4-3]"}));
    EXPECT_EQ(host::KeyValueStore::Default().GetInt("first-2-4"), 5);
}

TEST_F(ServerLogTest, TheDeviceIdIsKeptAndADamagedOneReplaced) {
    auto &store = host::KeyValueStore::Default();
    store.SetString("deviceID", "170000000042");
    EXPECT_EQ(Module()->DeviceID(), 170000000042);
    // Destroying the registry makes the next Module() build a fresh module, which has to read the
    // id from the store again.
    RootModule::DestroyInstance();
    // Starts with digits on purpose: reading just the leading number would give 12, which the
    // lower bound below rules out.
    store.SetString("deviceID", "12ab");
    int64_t made = Module()->DeviceID();
    EXPECT_GT(made, 160000000000LL);
    EXPECT_EQ(store.GetString("deviceID"), std::to_string(made));
    RootModule::DestroyInstance();
    EXPECT_EQ(Module()->DeviceID(), made) << "the new id outlives the module";
}

TEST_F(ServerLogTest, OfflineTheQueueWaitsForTheNetwork) {
    auto *log = Module();
    host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
    log->PushRecord(std::vector<int>{6, 1});
    log->UpdateRecord();
    // An upload attempt without a network leaves the record in the queue, so the same call
    // succeeds once the network is back.
    EXPECT_EQ(log->Queue().size(), 1u);
    host::Http::SetReachabilityOverride(host::Reachability::ViaLocalNetwork);
    log->UpdateRecord();
    EXPECT_EQ(Received().size(), 1u);
}

} // namespace
