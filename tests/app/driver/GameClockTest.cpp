/*
 * Checks that a run can be set to a chosen moment. A table of texts exercises the parser, then a
 * fixture with a real data folder sets the clock, steps frames and compares the device clock with
 * the in-process server. A last test logs an error between the start and the writing of a run
 * report and reads the JSON back. The clock, zone and server are process-wide, so the fixture
 * resets them after each test.
 */
#include "app/driver/GameClock.h"
#include "app/driver/RunReport.h"
#include "support/HostFixture.h"

#include "core/time/DeviceClock.h"
#include "host/codec/DateTime.h"
#include "host/log/Log.h"
#include "host/platform/Settings.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"
#include "tools/devserver/lib/InProcess.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// The moment is in UTC milliseconds and the zone in seconds east of UTC. For a refused text both
// stay 0 and are not compared.
struct MomentCase {
    const char *text;
    bool ok;
    int64_t unixMs;
    int64_t zone;
};

// The first three texts name one instant: 20:00 at +08:00 and 06:30 at -05:30 are both 12:00 UTC.
// February 29 passes in 2024 but not in 2026, which is no leap year.
TEST(GameClockTest, MomentsAreReadWithTheirZoneAndAnythingElseIsRefused) {
    const MomentCase cases[] = {
        {"2026-12-29T12:00:00Z", true, 1798545600000, 0},
        {"2026-12-29T20:00:00+08:00", true, 1798545600000, 8 * 3600},
        {"2026-12-29T06:30:00-05:30", true, 1798545600000, -(5 * 3600 + 30 * 60)},
        {"2026-12-29T12:00:00.25Z", true, 1798545600250, 0},
        {"2024-02-29T00:00:00Z", true, 1709164800000, 0},
        {"2026-12-29 12:00:00Z", false, 0, 0},
        {"2026-12-29T12:00:00", false, 0, 0},
        {"2026-02-29T12:00:00Z", false, 0, 0},
        {"2026-13-01T12:00:00Z", false, 0, 0},
        {"2026-12-29T24:00:00Z", false, 0, 0},
        {"2026-12-29T12:00:00Zjunk", false, 0, 0},
        {"2026-12-29T12:00:00+8", false, 0, 0},
        {"2026-12-29T12:00:00.Z", false, 0, 0},
        {"tomorrow", false, 0, 0},
    };
    for (const auto &c : cases) {
        // Starting at -1 shows up an output that was never written, since 0 is a valid zone.
        int64_t ms = -1, zone = -1;
        EXPECT_EQ(GameClock::Parse(c.text, ms, zone), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(ms, c.unixMs) << c.text;
            EXPECT_EQ(zone, c.zone) << c.text;
        }
    }
}

class GameClockRunTest : public nurotest::HostTest {
protected:
    // Runs even when an ASSERT leaves the test early, so a pinned clock cannot leak into the next
    // test.
    ~GameClockRunTest() override {
        devserver::StopInProcess();
        NuroGame::DeviceClock::Unpin();
        host::DateTime::SetLocalOffsetOverride(std::nullopt);
    }
};

// The device clock, the local zone and the in-process server all start at the set moment and run on with the
// frames, whatever the machine's own date; the server's shift-clock days still count on top.
TEST_F(GameClockRunTest, TheDeviceAndTheLocalServerRunOnTheSetMomentWithTheFrames) {
    auto settings = host::Settings::LoadOrCreate(host::Settings::DefaultPath(dataDir.Str()));
    ASSERT_TRUE(settings);
    {
        // The inner scope destroys this server before the in-process one starts on the same
        // folder; the two-day shift reaches that one through the stored data.
        devserver::GameServer shifted(dataDir.Str(), *settings);
        ASSERT_TRUE(shifted.IsOpen());
        std::ostringstream out, err;
        shifted.WithStore([&](devserver::Store &store) {
            return devserver::Commands::Run(store, *settings, {"shift-clock", "--days", "2"}, out, err);
        });
    }
    ASSERT_FALSE(devserver::StartInProcess(dataDir.Str()).empty());
    const int64_t start = 1798545600000; // 2026-12-29 12:00 UTC, 20:00 at +08:00
    GameClock::Set(World(), start, 8 * 3600);
    EXPECT_EQ(NuroGame::DeviceClock::UnixSeconds(), start / 1000);
    EXPECT_EQ(NuroGame::DeviceClock::Now().Hour(), 20);
    // Two shifted days add 172800 seconds to the server's time only; the device clock stays at the
    // set moment.
    EXPECT_EQ(devserver::InProcessServer()->Now(), start / 1000 + 2 * 86400);

    // Four hours from 20:00 local time reach 00:00 on the 30th, while UTC is still at 16:00 on the
    // 29th.
    StepSeconds(4 * 3600);
    EXPECT_EQ(NuroGame::DeviceClock::UnixSeconds(), start / 1000 + 4 * 3600);
    // Past midnight in the set zone: the next local day.
    EXPECT_EQ(NuroGame::DeviceClock::Now().Day(), 30);
    EXPECT_NEAR(devserver::InProcessServer()->Now(), start / 1000 + 4 * 3600 + 2 * 86400, 1);
}

// A garbled server reply logged as an error may hold bytes that are not UTF-8: the report is still written, with
// those bytes escaped.
TEST_F(GameClockRunTest, TheReportIsWrittenWhenAnErrorHoldsBytesThatAreNotText) {
    RunReport::Begin();
    // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte character that never ends.
    // The valid Chinese text between them must survive unescaped.
    host::Log::Error(std::string("reply: \xff\xfe{\"result\"") + " 名字 \xc3");
    const auto path = dataDir.Path() / "report.json";
    ASSERT_TRUE(RunReport::Write(World(), path.string(), 12, false, ""));
    RunReport::End();
    std::ifstream in(path);
    nlohmann::json report = nlohmann::json::parse(in);
    ASSERT_EQ(report["errors"].size(), 1u);
    // Each doubled backslash is one backslash in the parsed text, so a bad byte reads as four
    // visible characters.
    EXPECT_EQ(report["errors"][0], "reply: \\xFF\\xFE{\"result\" 名字 \\xC3");
    EXPECT_EQ(report["frames"], 12);
}

} // namespace
