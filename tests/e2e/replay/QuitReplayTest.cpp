#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Quitting within a second of a grant: the quit drives the network until the server has answered the last
// uploads, so the server holds the grant when the game has stopped (not only after the next login).
TEST(QuitReplayTest, AQuitRightAfterAGrantLeavesItOnTheServer) {
    nurotest::TempDir data;
    std::ofstream(data.Path() / "channel_account.json") << R"({"uid": "tester1", "userName": "Tester"})";
    replay::Run first = replay::Play("quit-first-login", "live-first-login.script", data.Path());
    ASSERT_EQ(first.exitCode, 0) << first.report.dump(2);
    replay::Run run = replay::Play("quit-after-checkin", "quit-after-checkin.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ASSERT_EQ(run.report["profile"].value("checkingot0", ""), "1");
    EXPECT_EQ(replay::ServerValue(data.Path(), "checkingot0"), "1");
    EXPECT_EQ(replay::ServerValue(data.Path(), "gold"), run.report["profile"].value("gold", "?"));
}

} // namespace
