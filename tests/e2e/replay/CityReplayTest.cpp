#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

using replay::SetServerValues;

// A player with 300 diamonds in the home city: the first courier's gold, a trip cut short, a second courier
// bought and its gold.
TEST(CityReplayTest, CouriersArePickedUpHurriedAndBought) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("city-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetServerValues(data.Path(), {{"diamond", "300"}, {"gold", "0"}});
    replay::Run run = replay::Play("courier", "courier.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(run.report["profile"].value("gold", ""), "180");
    EXPECT_EQ(run.report["profile"].value("diamond", ""), "195");
    for (const char *shot : {"city", "ready", "travelling", "bought", "second"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// The home city's small stands, for a player holding one no-ad voucher: a townsperson talks, the television's
// video pays 2 to 10 diamonds for the voucher, the shrine gives the day's red stone once, and the well's codes
// pay their drop or bring out the lancer's hidden statue, whose window opens. What was taken is on the server.
TEST(CityReplayTest, TheSquaresStandsTalkPayAVideoADailyStoneAndTheWellsCodes) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("city-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetServerValues(data.Path(), {{"diamond", "0"}, {"gold", "0"}, {"noad", "1"}});
    replay::Run run = replay::Play("city-stands", "city-stands.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    const nlohmann::json &profile = run.report["profile"];
    const int diamonds = std::stoi(profile.value("diamond", "-1"));
    // The video's 2 to 10, and the first code's 5.
    EXPECT_GE(diamonds, 7);
    EXPECT_LE(diamonds, 15);
    EXPECT_EQ(profile.value("noad", ""), "0");
    EXPECT_EQ(profile.value("red", ""), "1");
    EXPECT_EQ(profile.value("gold", ""), "100");
    EXPECT_EQ(profile.value("easteregg0", ""), "True");
    EXPECT_EQ(profile.value("easteregg5", ""), "True");
    for (const char *key : {"diamond", "red", "easteregg0", "easteregg5"})
        EXPECT_EQ(replay::ServerValue(data.Path(), key), profile.value(key, "")) << key << " on the server";
    for (const char *shot : {"talk", "tv-reward", "shrine-taken", "code-reward", "hidden-statue", "lancer"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// The training dummy opens the practice window, which takes run-bag weapons: out of a run the bag is empty, so
// auto-fill and practice change nothing; the top bar's practice button shows the compact window at that level.
TEST(CityReplayTest, TheTrainingDummyAndTheTopBarOpenThePracticeWindows) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("practice-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::Run run = replay::Play("city-practice", "city-practice.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("Practice", ""), "1");
    EXPECT_EQ(profile.value("Practiceexp", "0"), "0");
    for (const char *shot : {"practice", "practice-filled", "practice-upgraded", "practice-new"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
