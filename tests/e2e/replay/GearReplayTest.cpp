#include "Replay.h"
#include "support/HostFixture.h"

#include "host/platform/Settings.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A player past the first start: the first-start replay has played the intro into stage 1, so the next
// start goes to the home city; the game server then holds what the player has earned by now (diamonds for
// a hero, stamina for a stage), set with the local server's own editing command.
class GearReplayTest : public ::testing::Test {
protected:
    nurotest::TempDir data;

    void SetUp() override {
        // Each test its own folder: the tests of a run play side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        replay::Run first = replay::Play("gear-first-start-" + test, "first-start.script", data.Path());
        ASSERT_EQ(first.exitCode, 0) << first.report.dump(2);
        Earned("diamond", "300");
        Earned("pp", "30");
    }

    // The account the stand-in channel made for this data folder, as the server names it.
    std::string Gid() const {
        std::ifstream in(data.Path() / "channel_account.json");
        nlohmann::json account = nlohmann::json::parse(in, nullptr, false);
        return "994@" + account.value("uid", std::string());
    }

    void Earned(const std::string &key, const std::string &value) {
        auto settings = host::Settings::LoadOrCreate(host::Settings::DefaultPath(data.Str()));
        ASSERT_TRUE(settings);
        devserver::GameServer server(data.Str(), *settings);
        ASSERT_TRUE(server.IsOpen());
        std::ostringstream out, err;
        int rc = server.WithStore([&](devserver::Store &store) {
            return devserver::Commands::Run(store, *settings,
                                            {"set-value", "--gid", Gid(), "--key", key, "--value", value}, out, err);
        });
        ASSERT_EQ(rc, 0) << err.str();
    }

    // A replay from the home city: no error, no missing picture, every named screen written.
    replay::Run PlayFromTheCity(const std::string &name, std::initializer_list<const char *> shots,
                                const std::vector<std::string> &extra = {}) {
        replay::Run run = replay::Play(name, name + ".script", data.Path(), extra);
        EXPECT_EQ(run.exitCode, 0) << run.report.dump(2);
        EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
        EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
        for (const char *shot : shots)
            EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
        return run;
    }

    static std::string Profile(const replay::Run &run, const std::string &key) {
        return run.report["profile"].value(key, std::string());
    }
};

// What the forge and its weapon picker show on a screen of that size: every button and text of theirs lies within
// the screen; the picker's close button 80 under the top of its panel (380u + 570 high, centred, u the screen's
// width over 750); the forge's combine and split buttons on its foot, whose bottom stands 46 + b above the bottom
// of the screen (b a third of how much the frame under the hero summary has grown past its 932).
void ExpectForgeLayout(const replay::Run &run, float width, float height) {
    const nlohmann::json &kept = run.report["screen_rects"];
    const float s = width / 750, canvasH = height / s;
    const float frame = std::max(932.0f, canvasH - 402), b = (frame - 932) / 3;
    for (const char *view : {"forge-pick-weapon", "forge-ready", "forge-forged"}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(kept.contains(view)) << run.report.dump(2);
        EXPECT_EQ(kept[view]["screen"], nlohmann::json::array({width, height}));
        for (const char *window : {"SynthesisFrame(Clone)", "SelectWeaponFrame(Clone)"})
            replay::ExpectOnScreen(kept[view], replay::WindowParts(kept[view], window));
    }
    auto centreY = [](const std::array<float, 4> &r) { return r[1] + r[3] / 2; };
    const float panel = 380 * s + 570;
    auto picker = replay::WindowParts(kept["forge-pick-weapon"], "SelectWeaponFrame(Clone)");
    EXPECT_NEAR(centreY(replay::PartNamed(picker, "SelectWeaponClose")), (canvasH / 2 - panel / 2 + 80) * s, 1);
    auto ready = replay::WindowParts(kept["forge-ready"], "SynthesisFrame(Clone)");
    EXPECT_NEAR(centreY(replay::PartNamed(ready, "ForgeCombine")), height - (b + 46 + 71) * s, 1);
    auto forged = replay::WindowParts(kept["forge-forged"], "SynthesisFrame(Clone)");
    EXPECT_NEAR(centreY(replay::PartNamed(forged, "ForgeSplit")), height - (b + 46 + 41) * s, 1);
}

// The mage's statue opens his window; he is bought for his diamonds and chosen; the attack and hit points
// his window shows are what he fights with in the next stage.
TEST_F(GearReplayTest, AHeroIsBoughtAtHisStatueChosenAndFightsWithWhatHisWindowShows) {
    replay::Run run = PlayFromTheCity("gear-hero", {"city", "first-chest", "hero-mage", "hero-mage-bought",
                                                    "hero-current", "hero-details", "hero-talents", "next-stage"});
    EXPECT_EQ(Profile(run, "ownhero6003"), "1");
    EXPECT_EQ(Profile(run, "heronow"), "6003");
    EXPECT_EQ(Profile(run, "diamond"), "20");
}

// With the weapon practised beyond level 1 the practice's attack shows in the hero summary as the fight adds it.
TEST_F(GearReplayTest, ThePracticedHerosSummaryShowsTheAttackHeStrikesWith) {
    Earned("Practice", "4");
    replay::Run run = PlayFromTheCity("gear-practice", {"practice-summary"});
    EXPECT_EQ(Profile(run, "Practice"), "4");
}

// The talent tree: a talent learned with the hero's first point, then the tree reset; the attack follows.
TEST_F(GearReplayTest, ATalentIsLearnedAndTheTreeResetAtTheTalentTree) {
    replay::Run run = PlayFromTheCity("gear-talents", {"talents", "talent-chosen", "talent-learned", "talent-reset"});
    EXPECT_EQ(Profile(run, "playersingletalentlv600101"), "0");
}

// The first weapon chest's forge materials go onto the held weapon at the forge.
TEST_F(GearReplayTest, TheHeldWeaponIsForgedFromTheChestsMaterials) {
    replay::Run run =
        PlayFromTheCity("gear-forge", {"bag-weapons", "bag-materials", "forge", "forge-pick-weapon", "forge-weapon",
                                       "forge-pick-material", "forge-ready", "forge-result", "forge-forged"});
    ExpectForgeLayout(run, 750, 1334);
}

// The same on a phone taller than the design: the forge's frame and its pickers' panel grow with the screen.
TEST_F(GearReplayTest, OnATallPhoneTheForgeAndItsPickersFillTheScreen) {
    replay::Run run = PlayFromTheCity("gear-forge",
                                      {"forge", "forge-pick-weapon", "forge-weapon", "forge-pick-material",
                                       "forge-ready", "forge-result", "forge-forged"},
                                      {"--window-size", "1080x2340"});
    ExpectForgeLayout(run, 1080, 2340);
}

// The chest's wind walker pieces are worn and taken off, levelled, starred and rerolled; the hero fights
// with what the summary shows, in the next stage too.
TEST_F(GearReplayTest, EquipmentIsWornLevelledStarredAndRerolled) {
    replay::Run run = PlayFromTheCity(
        "gear-equipment", {"equip-bag", "equip-bag-owned", "equip-details", "equip-worn", "equip-level-page",
                           "equip-levelled", "equip-star-page", "equip-starred", "equip-suit", "reroll", "reroll-pick",
                           "reroll-chosen", "reroll-rolling", "reroll-result", "next-stage"});
    EXPECT_EQ(Profile(run, "eslot0"), "201");
    EXPECT_EQ(Profile(run, "eslot1"), "202");
    EXPECT_EQ(Profile(run, "elv201"), "2");
    EXPECT_EQ(Profile(run, "estar201"), "2");
    EXPECT_EQ(Profile(run, "dice"), "2");
}

} // namespace
