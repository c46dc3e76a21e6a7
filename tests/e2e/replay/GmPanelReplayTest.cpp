#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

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

// The commands a developer plays one after another: "All equipment" sends its forty-eight values without a
// stall or a timed-out request, "Set profile" keeps what it did not name and uploads nothing the server
// refuses, every command's bar starts empty, and practice raises the hero's attack at once. The local server
// holds what the game holds.
TEST(GmPanelReplayTest, TheGmPanelsCommandsSetWhatTheProfileTheHeroAndTheServerThenHold) {
    nurotest::TempDir data;
    replay::Run run = replay::Play("gm-panel-commands", "gm-panel-commands.script", data.Path(), {"--developer"});
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    replay::ExpectClean(run);
    const nlohmann::json &profile = run.report["profile"];
    const std::map<std::string, std::string> expected{{"diamond", "110"}, {"gold", "5000"},  {"Practice", "5"},
                                                      {"e101", "1"},      {"estar101", "5"}, {"elv101", "10"},
                                                      {"gm", "1"}};
    for (const auto &[key, value] : expected) {
        EXPECT_EQ(profile.value(key, ""), value) << key;
        EXPECT_EQ(replay::ServerValue(data.Path(), key), value) << "on the server: " << key;
    }
    // The top bar, the controls, the fight tips and the sync overlay; no error window (15) over them.
    EXPECT_EQ(run.report["windows"], nlohmann::json::array({58, 0, 1, 29}));
}

} // namespace
