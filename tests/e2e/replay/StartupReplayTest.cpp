#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

namespace {

TEST(StartupReplayTest, AFirstStartReachesTheTitleScene) {
    nurotest::TempDir data;
    replay::Run run = replay::Play("reaches-title", "reaches-title.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["scene"], "home");
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_TRUE(std::filesystem::exists(run.folder / "title.png"));
}

} // namespace

namespace {

// A first start as a player makes it: the title, the privacy toggle and start, the login against the local
// server, the intro video skipped, then stage 1 with its first tutorial page read and the fight begun.
TEST(FirstStartReplayTest, TheTitleLeadsThroughTheLoginAndTheVideoIntoTheFirstFight) {
    nurotest::TempDir data;
    replay::Run run = replay::Play("first-start", "first-start.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["scene"], "scene_new");
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["profile"].value("V0", ""), "1") << "the intro video was started";
    for (const char *shot : {"title", "video", "stage1", "tutorial", "fight", "wave1"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// The profile values the local server of a data folder keeps for the key, by account (gid), in account order.
std::vector<std::pair<std::string, std::string>> ServerValues(const std::filesystem::path &data, const char *key) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3 *db = nullptr;
    if (sqlite3_open((data / "devserver" / "server.db").string().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const char *sql =
            "SELECT a.gid, COALESCE((SELECT value FROM profile p WHERE p.gid = a.gid AND p.key = ?1), '') "
            "FROM accounts a ORDER BY a.rowid";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW)
                out.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)),
                                 reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return out;
}

// The connection drops in the home city: the check-in's answer is lost, the network dialog's give-up logs out,
// the game starts again at its logos and the same account comes back with the check-in's gold, which the server
// handled. Then the channel's user centre switches to another user: the game starts again for a new player,
// who meets the intro video and the first stage, while the first account keeps its profile on the server.
TEST(FirstStartReplayTest, ALogoutAndAnAccountSwitchStartTheGameAgainForTheAccountSignedIn) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("account-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::Run run = replay::Play("account-switch", "account-switch.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["scene"], "scene_new");
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("channel_username", ""), "c2Vjb25kLXBsYXllcg==") << "base64 of the switched-to user";
    EXPECT_EQ(profile.value("gold", "0"), "0") << "the new player brings nothing of the first";
    const auto gold = ServerValues(data.Path(), "gold");
    ASSERT_EQ(gold.size(), 2u) << "the first account and the one switched to";
    EXPECT_EQ(gold[0].second, "300") << "the first account's check-in, handled though its answer was lost";
    EXPECT_NE(gold[0].first, gold[1].first);
    for (const char *shot : {"lost-reply", "title-again", "city-again", "second-player", "second-player-stage1"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace

namespace {

// A seeded run on a set clock plays the same frames however busy the machine is: every server answer is waited
// for in the frame after its request, so a loaded machine only makes the run slower, never different.
TEST(RepeatReplayTest, OneSeedPlaysTheSameFramesAndProfileOnABusyMachine) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
        spinners.emplace_back([&stop] {
            volatile unsigned long sink = 0;
            while (!stop.load(std::memory_order_relaxed))
                sink = sink + 1;
        });
    nurotest::TempDir first, second;
    // One player on both installs: a new channel account would take a random id of its own.
    for (const auto *dir : {&first, &second})
        std::ofstream(dir->Path() / "channel_account.json") << R"({"uid": "repeat1", "userName": "Repeat"})";
    replay::Run a = replay::Play("first", "first-start.script", first.Path());
    replay::Run b = replay::Play("second", "first-start.script", second.Path());
    stop = true;
    for (auto &t : spinners)
        t.join();
    ASSERT_EQ(a.exitCode, 0) << a.report.dump(2);
    ASSERT_EQ(b.exitCode, 0) << b.report.dump(2);
    EXPECT_EQ(a.report["frames"], b.report["frames"]);
    EXPECT_EQ(a.report["profile"], b.report["profile"]);
    EXPECT_EQ(a.report["windows"], b.report["windows"]);
}

} // namespace
