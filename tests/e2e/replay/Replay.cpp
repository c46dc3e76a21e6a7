/*
 * Launches the game as a child process through a command line and gathers what it leaves behind:
 * the exit code, a JSON report, screenshots, the game log and the local server's database. Runs on
 * one data folder are tied together by a clock start kept per folder, which each run reads before
 * launch and moves on afterwards. Between runs, tests can change or read the server's profile rows
 * directly in SQLite. The remaining helpers turn logged values and reported screen rectangles into
 * maps for a test to check.
 */
#include "Replay.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace replay {

namespace {
// Makes one shell word of any text: an inner quote closes the string, adds an escaped quote and
// opens it again, so it's becomes 'it'\''s'.
std::string Quote(const std::string &s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Where the game's clock starts for the next run on each data folder: a replay of several runs goes on where
// the last one stopped, as a player who comes back does, and repeats alike whenever it is played.
std::map<std::string, int64_t> &NextStart() {
    static std::map<std::string, int64_t> next;
    return next;
}

// All six numbers must be read, or this throws, so a mistyped moment can't start a run at a
// half-filled date.
int64_t ParseMoment(const std::string &text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &mo, &d, &h, &mi, &sec) != 6)
        throw std::invalid_argument("replay clock: " + text);
    return host::DateTime(y, mo, d, h, mi, sec, 0, host::DateTimeKind::Utc).ToUnixMilliseconds();
}

// Keeps the milliseconds, because a start worked out from a frame count seldom falls on a whole
// second.
std::string MomentText(int64_t unixMs) {
    host::DateTime t = host::DateTime::FromUnixMilliseconds(unixMs);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second(), t.Millisecond());
    return text;
}
} // namespace

void StartClockAt(const std::filesystem::path &dataDir, const std::string &moment) {
    NextStart()[dataDir.string()] = ParseMoment(moment);
}

namespace {
int64_t StartOf(const std::filesystem::path &dataDir) {
    // Uses find, not [], since [] would add a zero entry for an unknown folder and its next run
    // would start in 1970.
    auto it = NextStart().find(dataDir.string());
    return it == NextStart().end() ? ParseMoment(ReplayClock) : it->second;
}
} // namespace

host::DateTime NextClock(const std::filesystem::path &dataDir) {
    return host::DateTime::FromUnixMilliseconds(StartOf(dataDir));
}

Run Play(const std::string &name, const std::string &script, const std::filesystem::path &dataDir,
         const std::vector<std::string> &extra) {
    Run run;
    // Under the test's own folder: tests running side by side may play a setup of the same name.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    run.folder = std::filesystem::path(NURO_REPLAY_DIR) / (test ? test->name() : "outside-a-test") / name;
    // Emptied first, so that a screenshot or report left by an earlier run can't pass for one of
    // this run.
    std::filesystem::remove_all(run.folder);
    std::filesystem::create_directories(run.folder);
    std::filesystem::path report = run.folder / "report.json";
    std::string cmd = Quote(NURO_BINARY) + " --headless --seed 7 --data-dir " + Quote(dataDir.string()) + " --script " +
                      Quote((std::filesystem::path(NURO_SCRIPTS_DIR) / script).string()) + " --report " +
                      Quote(report.string()) + " --screenshots " + Quote(run.folder.string());
    const int64_t startMs = StartOf(dataDir);
    cmd += " --clock " + Quote(MomentText(startMs));
    for (const auto &e : extra)
        cmd += " " + Quote(e);
    // Standard output goes to the file first and standard error then follows it, so the file holds
    // both.
    cmd += " >" + Quote((run.folder / "stderr.txt").string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    // The shell hands back a wait status, not an exit code; -1 stands for a launch that didn't end
    // by exiting.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(report);
    if (in) {
        // A report cut short fails to parse and leaves the field null, which the frame count below
        // treats like no report at all.
        try {
            run.report = nlohmann::json::parse(in);
        } catch (...) {
        }
    }
    // The next run starts a second after this one's last frame; a killed run writes no report, so it counts
    // as ten minutes played.
    const int64_t frames = run.report.is_object() ? run.report.value("frames", int64_t{-1}) : int64_t{-1};
    // At 60 frames a second, 90 frames make 1500 ms; multiplying before dividing keeps the part of
    // a second.
    const int64_t played = frames >= 0 ? frames * 1000 / 60 : 600'000;
    NextStart()[dataDir.string()] = startMs + played + 1000;
    return run;
}

void ExpectClean(const Run &run) {
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
}

// Needs a folder on which a run has already made the server's tables. SQLite would open a missing
// file as an empty database, and the prepare would then fail.
void SetServerValues(const std::filesystem::path &data, const std::map<std::string, std::string> &values) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "devserver" / "server.db").string().c_str(), &db), SQLITE_OK);
    for (const auto &[key, value] : values) {
        sqlite3_stmt *st = nullptr;
        // Writes one row per account, replacing the value where the key exists. SQLite needs the
        // WHERE true here: without it, ON after a SELECT's table reads as a join condition.
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO profile(gid, key, value) SELECT gid, ?1, ?2 FROM accounts "
                                     "WHERE true ON CONFLICT(gid, key) DO UPDATE SET value = excluded.value",
                                     -1, &st, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
        // Each statement is finalized before the close, which SQLite refuses while one is still
        // open.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

// A name logged more than once keeps its last value, and a missing log gives an empty map.
std::map<std::string, double> Remembered(const std::filesystem::path &data) {
    std::map<std::string, double> out;
    std::ifstream in(data / "logs" / "game.log");
    const std::regex line(R"(script: (\w+) = (-?[0-9.]+))");
    std::smatch m;
    for (std::string text; std::getline(in, text);)
        if (std::regex_search(text, m, line))
            out[m[1]] = std::stod(m[2]);
    return out;
}

std::map<std::string, std::array<float, 4>> WindowParts(const nlohmann::json &view, const std::string &window) {
    std::map<std::string, std::array<float, 4>> out;
    // The slashes on both sides make the window match as a whole path step: for a window "Frame",
    // "Root/Frame/Panel/Close" gives "Panel/Close", while "Root/BigFrame/Panel" is passed over.
    const std::string marker = "/" + window + "/";
    for (const nlohmann::json &e : view.value("rects", nlohmann::json::array())) {
        const std::string path = e.value("path", std::string());
        const size_t at = path.find(marker);
        if (at == std::string::npos || !e["rect"].is_array() || e["rect"].size() != 4)
            continue;
        std::array<float, 4> r{};
        for (size_t i = 0; i < 4; ++i)
            r[i] = e["rect"][i].get<float>();
        out[path.substr(at + marker.size())] = r;
    }
    return out;
}

std::array<float, 4> PartNamed(const std::map<std::string, std::array<float, 4>> &parts, const std::string &name) {
    // Goes through the paths in sorted order and takes the first match. "Close" matches
    // "Panel/Close" but not "Panel/ForgeClose", as the slash is compared too; the size test keeps
    // the start position from wrapping below zero.
    for (const auto &[path, r] : parts)
        if (path == name || (path.size() > name.size() &&
                             path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0))
            return r;
    ADD_FAILURE() << "no part named " << name << " was kept";
    return {};
}

void ExpectOnScreen(const nlohmann::json &view, const std::map<std::string, std::array<float, 4>> &parts) {
    const float w = view["screen"][0].get<float>(), h = view["screen"][1].get<float>();
    // Half a pixel of slack allows for rounding: on a 1280 wide screen a right edge at 1280.4
    // passes and one at 1281 fails.
    for (const auto &[path, r] : parts)
        EXPECT_TRUE(r[0] >= -0.5f && r[1] >= -0.5f && r[0] + r[2] <= w + 0.5f && r[1] + r[3] <= h + 0.5f)
            << path << " [" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << "] is cut by the edge of the "
            << w << " x " << h << " screen";
}

// The query names no account, so it takes the first row found for the key. A database that can't
// be opened also gives an empty string.
std::string ServerValue(const std::filesystem::path &data, const std::string &key) {
    sqlite3 *db = nullptr;
    std::string out;
    if (sqlite3_open((data / "devserver" / "server.db").string().c_str(), &db) != SQLITE_OK)
        return out;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM profile WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The text belongs to the statement and is gone once that is finalized, so it is copied
        // out first.
        if (sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace replay
