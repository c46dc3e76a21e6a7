#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

std::string Profile(const replay::Run &run, const char *key) {
    return run.report["profile"].value(key, std::string("<absent>"));
}

// Two starts: the first up to the intro video, the second in the home city, where the top bar opens the
// store. Paying goes through the channel's own window; a cancel grants nothing, a payment grants once, also
// when the confirmation's answer is lost and asked for again; gold is bought for diamonds until a purchase the
// player cannot afford is refused.
TEST(StoreReplayTest, DiamondPacksArePaidInTheChannelsWindowAndGrantedOnceThenSpentOnGold) {
    nurotest::TempDir data;
    replay::Run first = replay::Play("store-first-login", "store-first-login.script", data.Path());
    ASSERT_EQ(first.exitCode, 0) << first.report.dump(2);
    replay::Run run = replay::Play("store-buy", "store-buy.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(Profile(run, "diamond"), "50") << "170 + 600, less 20 for gold and 7 × 100 for more gold";
    EXPECT_EQ(Profile(run, "gold"), "43000");
    EXPECT_EQ(Profile(run, "boughtcount1001"), "1") << "the cancelled payment bought nothing";
    EXPECT_EQ(Profile(run, "boughtcount1002"), "1") << "the lost answer granted once";
    for (const char *shot : {"store", "paywindow", "granted", "lost-reply", "refused"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
    // The channel account is the client's own; the channel's key never reaches the client's side.
    std::ifstream account(data.Path() / "channel_account.json");
    nlohmann::json channel = nlohmann::json::parse(account, nullptr, false);
    ASSERT_TRUE(channel.is_object());
    EXPECT_FALSE(channel.value("secret", "").empty());
    EXPECT_FALSE(channel.contains("channel_key"));
}

// The game is killed between the server's confirmation and the grant: the next start asks again at the home
// city's arrival and grants the pack once; the start after that grants nothing more.
TEST(StoreReplayTest, AGameKilledBeforeTheGrantGetsItOnceAtTheNextStart) {
    nurotest::TempDir data;
    ASSERT_EQ(replay::Play("store-kill-first", "store-first-login.script", data.Path()).exitCode, 0);
    replay::Run buy = replay::Play("store-kill-buy", "store-buy.script", data.Path());
    ASSERT_EQ(buy.exitCode, 0) << buy.report.dump(2);
    ASSERT_EQ(Profile(buy, "diamond"), "50");
    replay::Run killed = replay::Play("store-kill", "store-kill.script", data.Path());
    EXPECT_EQ(killed.exitCode, 86) << "ended at the confirmation's answer";
    replay::Run after = replay::Play("store-after-kill", "store-after-kill.script", data.Path());
    ASSERT_EQ(after.exitCode, 0) << after.report.dump(2);
    ExpectClean(after);
    EXPECT_EQ(Profile(after, "diamond"), "110");
    replay::Run again = replay::Play("store-again", "store-again.script", data.Path());
    ASSERT_EQ(again.exitCode, 0) << again.report.dump(2);
    EXPECT_EQ(Profile(again, "diamond"), "110");
}

// The shopkeeper in the square opens every page of the store; the special page's chest level-up, paid in
// diamonds, and stamina-cap rise, paid for money, each play their animation window, which closes by itself
// when the animation ends.
TEST(StoreReplayTest, TheShopkeeperOpensEveryPageAndTheLevelUpsPlayTheirAnimations) {
    nurotest::TempDir data;
    ASSERT_EQ(replay::Play("store-shopkeeper-first", "store-first-login.script", data.Path()).exitCode, 0);
    replay::Run run = replay::Play("store-shopkeeper", "store-shopkeeper.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(Profile(run, "MCboxlv"), "2");
    EXPECT_EQ(Profile(run, "diamond"), "70") << "170 for the pack, less the level-up's 100";
    EXPECT_EQ(Profile(run, "boughtcount3001"), "1");
    EXPECT_EQ(Profile(run, "ppmaxlevel"), "2");
    const auto &windows = run.report["windows"];
    EXPECT_EQ(std::count(windows.begin(), windows.end(), 53), 0) << "the animation window closed itself";
    for (const char *shot :
         {"at-shopkeeper", "shopkeeper-store", "shopkeeper-special", "chest-levelup", "ppmax-levelup"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
