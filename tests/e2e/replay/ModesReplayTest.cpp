#include "Replay.h"
#include "host/codec/Base64.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using replay::Remembered;
using replay::ServerValue;
using replay::SetServerValues;

// What the script's remember steps read, from the game log of the data folder ("script: NAME = 12.000000").
class ModesReplayTest : public ::testing::Test {
protected:
    nurotest::TempDir data;
    void SetUp() override {
        replay::Run setup = replay::Play("modes-setup", "city-setup.script", data.Path());
        ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    }
};

// The day's free tower entry already spent, a best floor of 27: the climb starts at floor 24 for 100 diamonds,
// the begin chest pays floors 1 to 23, and the hero at the tower's fixed level clears floor 24, goes up its
// door and falls on floor 25.
void ClimbTheTower(const std::filesystem::path &data) {
    const int64_t today = replay::NextClock(data).Date().Ticks();
    SetServerValues(data, {{"toptower", "27"}, {"diamond", "300"}, {"TLCD11", std::to_string(today)}, {"TLC11", "3"}});
    replay::Run run = replay::Play("tower-climb", "tower-climb.script", data);
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("TLC11", ""), "2") << "the paid entry counts as the day's second";
    EXPECT_EQ(profile.value("toptower", ""), "27") << "a lower floor leaves the best floor";

    // The score of a fall on floor 25: the floor, the waves started, the speed and the kills of that floor.
    const int64_t score = std::stoll(profile.value("score", "0"));
    const nlohmann::json status =
        nlohmann::json::parse(host::Base64::DecodeOrThrow(profile.value("status", "")), nullptr, false);
    ASSERT_TRUE(status.is_object()) << profile.value("status", "");
    EXPECT_EQ(status.value("Floor", 0), 25);
    EXPECT_EQ(status.value("NickName", ""), "Climber");
    const int pass = status.value("Pass", 0);
    ASSERT_GE(pass, 1);
    const int64_t rest = score - 25 * 10000 - (pass - 1) * 1000;
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, 100 + 5 * status.value("KillNum", 0));

    const std::map<std::string, double> seen = Remembered(data);
    EXPECT_EQ(seen.at("best"), static_cast<double>(score));
    EXPECT_EQ(seen.at("resultthousands"), static_cast<double>(score / 1000));
    EXPECT_EQ(seen.at("floor"), 25);
    EXPECT_EQ(seen.at("kills"), status.value("KillNum", -1));
    EXPECT_EQ(seen.at("boardthousands"), static_cast<double>(score / 1000)) << "the board shows the new best";

    // The local server keeps the best and its snapshot, which the board hands out.
    EXPECT_EQ(ServerValue(data, "score"), std::to_string(score));
    EXPECT_EQ(ServerValue(data, "status"), profile.value("status", ""));
    for (const char *shot :
         {"select", "beginbox-all", "cleared", "next-floor", "fight", "result", "board", "entry", "entry-talent"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

TEST_F(ModesReplayTest, APaidTowerClimbFallsKeepsItsBestScoreAndReachesTheBoard) {
    ClimbTheTower(data.Path());
}

// The tower's theme, enemies and their outfit turn with the server's day: the same climb holds on another day
// of the rotation, set late in the UTC evening, when the server's day (UTC+8) is already the next one.
class TowerDayReplayTest : public ::testing::TestWithParam<const char *> {
protected:
    nurotest::TempDir data;
    void SetUp() override {
        replay::StartClockAt(data.Path(), GetParam());
        replay::Run setup = replay::Play("modes-setup", "city-setup.script", data.Path());
        ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    }
};

TEST_P(TowerDayReplayTest, APaidTowerClimbHoldsOnAnotherTowerDay) {
    ClimbTheTower(data.Path());
}

INSTANTIATE_TEST_SUITE_P(OtherDays, TowerDayReplayTest, ::testing::Values("2026-12-30T18:00:00Z"));

// The first gold stage fought until its minute runs out: every hit paid half its damage in gold, the enemies'
// hit points bounding what the kills can have paid.
TEST_F(ModesReplayTest, AGoldStagePaysItsDamageUntilTheCountdownEnds) {
    SetServerValues(data.Path(), {{"gold", "0"}});
    replay::Run run = replay::Play("gold-countdown", "gold-countdown.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    const std::map<std::string, double> seen = Remembered(data.Path());
    // Stage 1: half a gold per point of damage; its enemies are level 1 of the first build (100 hit points),
    // three to a wave; the stage-end reward is 200 gold.
    const double hurtToMoney = 0.5, hp = 100, wave = 3, reward = 200;
    const double kills = seen.at("kills");
    const double paid = seen.at("paid") - reward;
    EXPECT_GT(kills, 9) << "the stage ran to its countdown, not to its last enemy";
    EXPECT_EQ(seen.at("collected"), seen.at("paid")) << "every coin shown was paid into the profile";
    EXPECT_LE(paid, hurtToMoney * hp * (kills + wave)) << "no more than the hit points lost";
    // Each hit loses less than one coin to the rounding down; hits take more than a tenth of an enemy.
    EXPECT_GE(paid, hurtToMoney * hp * kills * 0.8);
    EXPECT_GT(seen.at("midway"), 0) << "gold is paid during the fight";
    EXPECT_EQ(run.report["profile"].value("gold", ""), std::to_string(static_cast<int>(seen.at("paid"))));
    EXPECT_TRUE(std::filesystem::exists(run.folder / "banner.png")) << "the stage's banner opened";
}

// Both of the day's experience stage entries fought and left through the door; the third start is refused.
TEST_F(ModesReplayTest, TheExperienceStageAllowsTwoEntriesADay) {
    replay::Run run = replay::Play("exp-entries", "exp-entries.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(run.report["windows"].back(), 15) << "the refusal's message box is up";
    for (const char *shot : {"result1", "door1", "home1", "result2", "home2", "refused"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
