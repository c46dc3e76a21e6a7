#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/store/KeyValueStore.h"
#include "online/server/ServerModule.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/GameServer.h"

#include <sqlite3.h>

#include <filesystem>

using namespace NuroGame;
using json = nlohmann::json;
using devserver::GameServer;

namespace {

// The profile against the local game server on loopback, through the real server link.
class ProfileServerTest : public nurotest::HostTest {
protected:
    ProfileServerTest() : settings(host::Settings::Generate()) {
        host::Settings::SetCurrent(settings);
        StartServer(0);
        data = DataModule::Instance();
    }
    ~ProfileServerTest() override {
        RootModule::DestroyInstance();
        host::Http::CancelAll();
        host::Http::CloseConnections();
        server.reset();
        ServerModule::LaunchURL.clear();
        host::Settings::SetCurrent(std::nullopt);
    }

    void StartServer(int wantedPort) {
        server = std::make_unique<GameServer>(dataDir.Str(), settings);
        port = server->Start(wantedPort);
        ASSERT_GT(port, 0);
        base = server->BaseUrl();
        ServerModule::LaunchURL = base;
    }
    void Login() {
        std::string token = server->LoginToken("7");
        std::string ticket;
        ServerModule::Instance()->Login(gid, token, [&](bool ok, const json &reply) {
            if (ok)
                ticket = reply.value("ticket", "");
        });
        ASSERT_TRUE(host::Http::RunUntilIdle(10));
        ASSERT_FALSE(ticket.empty());
        ServerModule::Instance()->Gid = gid;
        ServerModule::Instance()->Ticket = ticket;
    }
    // One second of frames (one upload pass), then every answer delivered.
    void PassAndWait() {
        StepSeconds(1.0);
        ASSERT_TRUE(host::Http::RunUntilIdle(10));
    }
    json ServerValues() {
        json values;
        ServerModule::Instance()->GetAllValues([&](bool ok, const json &reply) {
            if (ok)
                values = reply["values"];
        });
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        return values;
    }
    // As a kill would leave it: nothing in flight is ever sent, nothing in memory survives, and the store
    // file is opened afresh by the next start.
    void KillAndStartAgain() {
        host::Http::CancelAll();
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().Close();
        host::KeyValueStore::Default().Open(dataDir.Str());
        data = DataModule::Instance();
        Login();
        data->LoginLoad(ServerValues(), "994", "player", "1.0.0");
    }
    std::vector<std::string> JournalRows() {
        std::vector<std::string> rows;
        for (const std::string &key : host::KeyValueStore::Default().Keys())
            if (key.starts_with("unsent|"))
                rows.push_back(key);
        return rows;
    }
    std::optional<std::string> Stored(const std::string &key) {
        return server->WithStore([&](devserver::Store &store) { return store.GetValue(gid, key); });
    }
    std::vector<std::string> DiamondReasons() {
        std::vector<std::string> reasons;
        sqlite3 *db = nullptr;
        std::string path = dataDir.Str() + "/devserver/server.db";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(db, "SELECT reason FROM diamond_log WHERE gid = ? ORDER BY id", -1, &s, nullptr);
            sqlite3_bind_text(s, 1, gid.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(s) == SQLITE_ROW)
                reasons.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return reasons;
    }

    host::Settings settings;
    std::unique_ptr<GameServer> server;
    std::string base;
    int port = 0;
    std::string gid = "994@7";
    DataModule *data = nullptr;
};

TEST_F(ProfileServerTest, ManyWritesInASecondLandAsTheLastValue) {
    Login();
    for (int i = 1; i <= 10; ++i)
        data->SetStone(i * 11);
    data->SetDice(3);
    data->SetDice(0);
    PassAndWait();
    EXPECT_EQ(Stored("stone"), "110");
    EXPECT_EQ(Stored("dice"), "0");
    EXPECT_FALSE(data->Dirty());
    EXPECT_FALSE(data->IsUploading("stone"));
}

TEST_F(ProfileServerTest, DiamondUploadCarriesItsReasons) {
    Login();
    data->ChangeDiamond(100, CostReason::Dr);
    data->ChangeDiamond(-30, CostReason::Sb);
    PassAndWait();
    EXPECT_EQ(Stored("diamond"), "70");
    EXPECT_EQ(DiamondReasons(), (std::vector<std::string>{"Dr100Sb-30"}));
}

TEST_F(ProfileServerTest, UploadFailedWhileTheServerWasDownLandsWhenItReturns) {
    Login();
    data->SetRed(5);
    PassAndWait();
    ASSERT_EQ(Stored("red"), "5");

    host::Http::CloseConnections();
    server->Stop();
    data->SetRed(6);
    data->ChangeDiamond(9, CostReason::Mb);
    PassAndWait(); // refused connections: nothing answers the profile
    // No resends configured: the link gives up at once and the key is owed to the server again.
    EXPECT_FALSE(data->IsUploading("red"));
    EXPECT_TRUE(data->IsMarked("red"));
    data->SetRed(7);

    server.reset();
    StartServer(port);
    StepSeconds(6.0);
    ASSERT_TRUE(host::Http::RunUntilIdle(10));
    StepSeconds(1.0);
    ASSERT_TRUE(host::Http::RunUntilIdle(10));
    EXPECT_EQ(Stored("red"), "7");
    EXPECT_EQ(Stored("diamond"), "9");
    EXPECT_EQ(DiamondReasons(), (std::vector<std::string>{"Mb9"}));
    EXPECT_FALSE(data->Dirty());
}

TEST_F(ProfileServerTest, PauseFlushesAndBeforeLoginNothingIsSent) {
    Step();
    data->SetDice(4); // no account yet: refused by the link, kept in the table
    PassAndWait();
    EXPECT_TRUE(log.HasError("Have Not Login"));
    EXPECT_FALSE(data->Dirty());

    Login();
    data->SetDice(8);
    World().SendApplicationPause(true);
    ASSERT_TRUE(host::Http::RunUntilIdle(10));
    EXPECT_EQ(Stored("dice"), "8");
}

TEST_F(ProfileServerTest, LoginLoadTakesTheServersValues) {
    Login();
    server->WithStore([&](devserver::Store &store) {
        store.SetValue(gid, "gold", "250");
        store.SetValue(gid, "registtime", "1600000000");
        return 0;
    });
    json values;
    ServerModule::Instance()->GetAllValues([&](bool ok, const json &reply) {
        if (ok)
            values = reply["values"];
    });
    ASSERT_TRUE(host::Http::RunUntilIdle(10));
    EXPECT_TRUE(data->LoginLoad(values, "994", "player", "1.0.0"));
    EXPECT_EQ(data->Gold(), 250);
    EXPECT_EQ(data->RegistTime(), 1600000000);
    PassAndWait();
    EXPECT_EQ(Stored("os"), "android");
    EXPECT_EQ(Stored("vippick"), "-1");
    EXPECT_EQ(Stored("timeonline"), "[]");
}

// A grant the game is killed on before its upload went out is put back at the next login and sent then;
// once the server has it, the journal forgets it.
TEST_F(ProfileServerTest, AGrantKilledBeforeItsUploadReachesTheServerAtTheNextLogin) {
    host::KeyValueStore::Default().Open(dataDir.Str());
    Login();
    data->LoginLoad(ServerValues(), "994", "player", "1.0.0");
    PassAndWait();
    data->ChangeDiamond(60, CostReason::Dr);
    data->ChangeGold(300, CostReason::Dr);
    KillAndStartAgain();
    EXPECT_EQ(data->Diamond(), 60);
    EXPECT_EQ(data->Gold(), 300);
    PassAndWait();
    EXPECT_EQ(Stored("diamond"), "60");
    EXPECT_EQ(Stored("gold"), "300");
    EXPECT_EQ(DiamondReasons(), (std::vector<std::string>{"Dr60"})) << "the reason is sent once";
    EXPECT_TRUE(JournalRows().empty());

    // Acknowledged values are not sent again after another kill.
    KillAndStartAgain();
    EXPECT_FALSE(data->IsMarked("diamond"));
    EXPECT_EQ(data->Diamond(), 60);
    host::KeyValueStore::Default().OpenInMemory();
}

// A stage's pass and its reward are written in one committed step: a kill before it ends keeps neither, after
// it both, and the reward reaches the server at the next login.
TEST_F(ProfileServerTest, AStagesPassAndItsRewardAreKeptTogether) {
    host::KeyValueStore::Default().Open(dataDir.Str());
    Login();
    data->LoginLoad(ServerValues(), "994", "player", "1.0.0");
    PassAndWait();
    {
        host::KeyValueStore::Batch stageEnd(host::KeyValueStore::Default());
        data->ChangeGold(500, CostReason::Dr);
        StorageModule::SaveInt(StorageKey::MaxPassed, 3);
        // Killed before the step ended: the batch never commits.
    }
    KillAndStartAgain();
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 0);
    EXPECT_EQ(data->Gold(), 0);
    {
        host::KeyValueStore::Batch stageEnd(host::KeyValueStore::Default());
        data->ChangeGold(500, CostReason::Dr);
        StorageModule::SaveInt(StorageKey::MaxPassed, 3);
        ASSERT_TRUE(stageEnd.Commit());
    }
    KillAndStartAgain();
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 3);
    EXPECT_EQ(data->Gold(), 500);
    PassAndWait();
    EXPECT_EQ(Stored("gold"), "500");
    host::KeyValueStore::Default().OpenInMemory();
}

// The link resends an unanswered upload as often as the server's configuration says (three times here): a
// newer value of the key waits until the older one is answered or the link has given up on it, so the server
// ends with the newest value whenever it comes back, and each diamond reason is logged once.
TEST_F(ProfileServerTest, AnOlderUploadNeverOvertakesANewerOneAcrossTheLinksResends) {
    struct Case {
        const char *name;
        int downSeconds; // seconds of one-second passes the server stays away
    };
    for (const Case &c : {Case{"back before the first resend", 2}, Case{"back between the last two resends", 5},
                          Case{"back after the link gave up", 9}}) {
        SCOPED_TRACE(c.name);
        RootModule::DestroyInstance();
        host::Http::CancelAll();
        host::Http::CloseConnections();
        server.reset();
        std::filesystem::remove_all(dataDir.Path() / "devserver");
        StartServer(0);
        data = DataModule::Instance();
        Login();
        ASSERT_TRUE(ConfigModule::Instance()->SetData(
            json{{"result", 1},
                 {"data",
                  {{"uin", ""}, {"ioskey", ""}, {"androidkey", ""}, {"minversion", "1.0.0"}, {"unknown_resend", 3}}}}));
        data->SetRed(5);
        PassAndWait();
        ASSERT_EQ(Stored("red"), "5");

        host::Http::CloseConnections();
        server->Stop();
        data->SetRed(6);
        data->ChangeDiamond(60, CostReason::Dr);
        PassAndWait(); // refused: the link resends every 2 s
        data->SetRed(7);
        data->ChangeDiamond(-10, CostReason::Sb);
        for (int s = 1; s < c.downSeconds; ++s)
            PassAndWait();
        server.reset();
        StartServer(port);
        for (int s = 0; s < 20; ++s)
            PassAndWait();
        EXPECT_EQ(Stored("red"), "7");
        EXPECT_EQ(Stored("diamond"), "50");
        std::string reasons;
        for (const std::string &r : DiamondReasons())
            reasons += r;
        EXPECT_EQ(reasons, "Dr60Sb-10") << "each reason counted once";
        EXPECT_FALSE(data->Dirty());
        EXPECT_FALSE(data->IsUploading("red"));
        EXPECT_FALSE(data->IsUploading("diamond"));
    }
}

// A write whose answer was lost reaches the server again word for word (the link's resend, or the profile's
// repeat after the link gave up): its reasons are logged once. The same reasons with a new balance are new.
TEST_F(ProfileServerTest, TheServerLogsARepeatedDiamondWriteOnce) {
    Login();
    struct Write {
        const char *value, *reason;
    };
    for (const Write &w :
         {Write{"60", "Dr60"}, Write{"60", "Dr60"}, Write{"110", "Dr50"}, Write{"160", "Dr50"}, Write{"160", "Dr50"}}) {
        ServerModule::Instance()->SetValue("diamond", w.value, w.reason, nullptr);
        ASSERT_TRUE(host::Http::RunUntilIdle(10));
    }
    EXPECT_EQ(Stored("diamond"), "160");
    EXPECT_EQ(DiamondReasons(), (std::vector<std::string>{"Dr60", "Dr50", "Dr50"}));
}

} // namespace
