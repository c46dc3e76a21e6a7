#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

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
