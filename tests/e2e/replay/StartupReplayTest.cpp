#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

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
