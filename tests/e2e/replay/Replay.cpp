#include "Replay.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace replay {

namespace {
std::string Quote(const std::string &s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
} // namespace

Run Play(const std::string &name, const std::string &script, const std::filesystem::path &dataDir,
         const std::vector<std::string> &extra) {
    Run run;
    // Under the test's own folder: tests running side by side may play a setup of the same name.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    run.folder = std::filesystem::path(NURO_REPLAY_DIR) / (test ? test->name() : "outside-a-test") / name;
    std::filesystem::remove_all(run.folder);
    std::filesystem::create_directories(run.folder);
    std::filesystem::path report = run.folder / "report.json";
    std::string cmd = Quote(NURO_BINARY) + " --headless --seed 7 --data-dir " + Quote(dataDir.string()) + " --script " +
                      Quote((std::filesystem::path(NURO_SCRIPTS_DIR) / script).string()) + " --report " +
                      Quote(report.string()) + " --screenshots " + Quote(run.folder.string());
    for (const auto &e : extra)
        cmd += " " + Quote(e);
    cmd += " >" + Quote((run.folder / "stderr.txt").string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(report);
    if (in) {
        try {
            run.report = nlohmann::json::parse(in);
        } catch (...) {
        }
    }
    return run;
}

void ExpectClean(const Run &run) {
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
}

void SetServerValues(const std::filesystem::path &data, const std::map<std::string, std::string> &values) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "devserver" / "server.db").string().c_str(), &db), SQLITE_OK);
    for (const auto &[key, value] : values) {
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
    }
    sqlite3_close(db);
}

std::string ServerValue(const std::filesystem::path &data, const std::string &key) {
    sqlite3 *db = nullptr;
    std::string out;
    if (sqlite3_open((data / "devserver" / "server.db").string().c_str(), &db) != SQLITE_OK)
        return out;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM profile WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace replay
