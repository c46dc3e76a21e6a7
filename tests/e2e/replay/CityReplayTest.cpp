#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// Sets a profile value of every account the local server in the data folder holds (a replay makes one).
void SetServerValue(const std::filesystem::path &data, const std::string &key, const std::string &value) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "devserver" / "server.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO profile(gid, key, value) SELECT gid, ?1, ?2 FROM accounts "
                                 "WHERE true ON CONFLICT(gid, key) DO UPDATE SET value = excluded.value",
                                 -1, &st, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void ExpectClean(const replay::Run &run) {
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
}

// A player with 300 diamonds in the home city: the first courier's gold, a trip cut short, a second courier
// bought and its gold.
TEST(CityReplayTest, CouriersArePickedUpHurriedAndBought) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("city-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetServerValue(data.Path(), "diamond", "300");
    SetServerValue(data.Path(), "gold", "0");
    replay::Run run = replay::Play("courier", "courier.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(run.report["profile"].value("gold", ""), "180");
    EXPECT_EQ(run.report["profile"].value("diamond", ""), "195");
    for (const char *shot : {"city", "ready", "travelling", "bought", "second"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
