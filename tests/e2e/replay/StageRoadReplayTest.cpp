#include "Replay.h"
#include "core/storage/StorageModule.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/Store.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using NuroGame::StorageKey;
using NuroGame::StorageModule;

std::string Profile(const replay::Run &run, const std::string &key) {
    return run.report["profile"].value(key, "");
}

std::string Gid(const replay::Run &run, const fs::path &data) {
    std::ifstream in(data / "channel_account.json");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return Profile(run, "channel_id") + "@" + (j.is_object() ? j.value("uid", "") : "");
}

// The stage progress in the local store of a data folder the game is not running on.
int MaxPassed(const fs::path &data) {
    host::KeyValueStore::Default().Open(data.string());
    int passed = StorageModule::LoadInt(StorageKey::MaxPassed, 0);
    host::KeyValueStore::Default().OpenInMemory();
    return passed;
}

void SetMaxPassed(const fs::path &data, int passed) {
    host::KeyValueStore::Default().Open(data.string());
    StorageModule::SaveInt(StorageKey::MaxPassed, passed);
    host::KeyValueStore::Default().OpenInMemory();
}

// The stage road of a first start as a player makes it: the title and the login against the local server,
// stage 1 fought through its three rooms to the boss, its graded result and its reward chest, the way home,
// the stage gate's selection into stage 2, which is given up for the lost result and home again. The next
// start on the same data folder finds the stage passed and the gold and materials the road brought, in the
// local store, in the profile the game loads and on the local server.
TEST(StageRoadReplayTest, StageOneIsWonStageTwoLostAndTheNextStartKeepsWhatTheRoadBrought) {
    nurotest::TempDir data;
    replay::Run road = replay::Play("stage-road", "stage-road.script", data.Path());
    ASSERT_EQ(road.exitCode, 0) << road.report.dump(2);
    ExpectClean(road);
    EXPECT_EQ(road.report["scene"], "scene_new");
    EXPECT_EQ(Profile(road, "V0"), "1") << "the intro video was started";
    EXPECT_EQ(Profile(road, "V1"), "1") << "stage 1's first clear showed the second video";
    for (const char *shot :
         {"title", "video", "stage1", "tutorial", "room1-clear", "room2", "room3", "video2", "boss-down", "result",
          "chest", "at-chest", "chest-open", "city", "select", "stage2", "lost", "home-again"})
        EXPECT_TRUE(fs::exists(road.folder / (std::string(shot) + ".png"))) << shot;
    // Stage 1 is passed, stage 2 (entered and given up) is not; its entry cost came off the gold.
    EXPECT_EQ(MaxPassed(data.Path()), 1);
    const std::string gold = Profile(road, "gold");
    ASSERT_FALSE(gold.empty());
    EXPECT_GT(std::stoi(gold), 0);
    const std::string gid = Gid(road, data.Path());

    replay::Run again = replay::Play("stage-road-again", "stage-road-again.script", data.Path());
    ASSERT_EQ(again.exitCode, 0) << again.report.dump(2);
    ExpectClean(again);
    EXPECT_EQ(MaxPassed(data.Path()), 1);
    // What the road brought, loaded again from the server at login, and stored there.
    devserver::Store server((data.Path() / "devserver" / "server.db").string());
    ASSERT_TRUE(server.IsOpen());
    int kept = 0;
    for (const auto &[key, value] : road.report["profile"].items()) {
        const bool earned =
            key == "gold" || key == "diamond" || key.rfind("energy", 0) == 0 || key.rfind("talentexp", 0) == 0;
        if (!earned)
            continue;
        ++kept;
        EXPECT_EQ(Profile(again, key), value.get<std::string>()) << key << " in the next start's profile";
        EXPECT_EQ(server.GetValue(gid, key).value_or("(none)"), value.get<std::string>()) << key << " on the server";
    }
    EXPECT_GE(kept, 2) << "gold and the stages' materials: " << road.report["profile"].dump(2);
}

// A hero too weak for the stage he chose falls in its first wave: the relive offer comes up, is refused, and
// the lost result leads home; the stage stays not passed and nothing of the fall is logged as an error.
TEST(StageRoadReplayTest, AHeroWhoFallsRefusesTheReliveAndTakesTheLostResultHome) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("stage-fall-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetMaxPassed(data.Path(), 15);
    replay::SetServerValues(data.Path(), {{"gold", "5000"}});
    replay::Run run = replay::Play("stage-fall", "stage-fall.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(MaxPassed(data.Path()), 15) << "a lost stage is not passed";
    EXPECT_LT(std::stoi(Profile(run, "gold")), 5000) << "the stage's entry was paid";
    for (const char *shot : {"select", "stage16", "relive", "lost", "home-again"})
        EXPECT_TRUE(fs::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// A quick double tap on the paid relive pays its 10 diamonds once and uses one relive: the next fall offers
// the second relive instead of going straight to the lost result.
TEST(StageRoadReplayTest, ADoubleTapOnThePaidRelivePaysOnceAndKeepsTheNextRelive) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("stage-relive-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetMaxPassed(data.Path(), 15);
    replay::SetServerValues(data.Path(), {{"gold", "5000"}, {"diamond", "100"}});
    replay::Run run = replay::Play("stage-relive", "stage-relive.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(Profile(run, "diamond"), "90");
    for (const char *shot : {"relived", "relive-again"})
        EXPECT_TRUE(fs::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// The same fall with diamonds to spare: the first skill button fires and starts its cooldown, the first relive is
// paid with diamonds and the hero stands again, the second fall is taken as the lost result.
TEST(StageRoadReplayTest, AFallenHeroIsRevivedForDiamondsAfterPressingHisSkill) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("stage-relive-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetMaxPassed(data.Path(), 15);
    replay::SetServerValues(data.Path(), {{"gold", "5000"}, {"diamond", "50"}});
    replay::Run run = replay::Play("stage-skill-relive", "stage-skill-relive.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(Profile(run, "diamond"), "40") << "one relive of 10 diamonds";
    EXPECT_EQ(replay::ServerValue(data.Path(), "diamond"), "40") << "the relive's price reached the server";
    EXPECT_EQ(MaxPassed(data.Path()), 15) << "a revived hero who falls again has still lost";
    for (const char *shot : {"skill", "relive", "relived", "lost", "home-again"})
        EXPECT_TRUE(fs::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
