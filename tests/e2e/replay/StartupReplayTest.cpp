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

} // namespace
