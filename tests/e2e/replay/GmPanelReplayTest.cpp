#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A developer account (the local server started with --developer) opens the GM panel from the settings
// window in stage 1, adds diamonds through it, and shows the camera's button to the tunable values window.
TEST(GmPanelReplayTest, ADeveloperAddsDiamondsThroughTheGmPanelAndOpensTheValuesWindow) {
    nurotest::TempDir data;
    replay::Run run = replay::Play("gm-panel", "gm-panel.script", data.Path(), {"--developer"});
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("gm", ""), "1");
    EXPECT_GE(std::stoi(profile.value("diamond", "0")), 100);
    const nlohmann::json &windows = run.report["windows"];
    EXPECT_NE(std::find(windows.begin(), windows.end(), 37), windows.end()) << windows.dump();
    EXPECT_EQ(std::find(windows.begin(), windows.end(), 39), windows.end()) << "the GM panel was closed";
    for (const char *shot : {"settings", "gm", "gm-diamond", "overlays", "values"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
