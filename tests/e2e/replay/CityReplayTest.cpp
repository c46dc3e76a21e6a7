#include "Replay.h"
#include "host/tmx/TmxData.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using replay::SetServerValues;

// What is wrong with one kept view of the screen: each rectangle cut by the screen's edge, and each pair that
// overlaps (by more than a pixel, so rectangles that only touch pass).
std::vector<std::string> LayoutFaults(const nlohmann::json &view) {
    std::vector<std::string> faults;
    const float w = view["screen"][0].get<float>(), h = view["screen"][1].get<float>();
    const nlohmann::json &rects = view["rects"];
    auto name = [](const nlohmann::json &e) { return e["path"].get<std::string>() + " " + e["rect"].dump(); };
    for (size_t i = 0; i < rects.size(); ++i) {
        const nlohmann::json &a = rects[i]["rect"];
        const float ax = a[0], ay = a[1], aw = a[2], ah = a[3];
        if (ax < 0 || ay < 0 || ax + aw > w || ay + ah > h)
            faults.push_back("cut by the screen's edge: " + name(rects[i]));
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const nlohmann::json &b = rects[j]["rect"];
            const float bx = b[0], by = b[1], bw = b[2], bh = b[3];
            const float across = std::min(ax + aw, bx + bw) - std::max(ax, bx);
            const float down = std::min(ay + ah, by + bh) - std::max(ay, by);
            if (across > 1 && down > 1)
                faults.push_back("overlap: " + name(rects[i]) + " and " + name(rects[j]));
        }
    }
    return faults;
}

TEST(CityLayoutTest, TheCheckFindsCutAndCoveringRectanglesAndPassesTouchingOnes) {
    auto view = [](std::initializer_list<std::array<float, 4>> rects) {
        nlohmann::json v{{"screen", {750, 1334}}, {"rects", nlohmann::json::array()}};
        int n = 0;
        for (const auto &r : rects)
            v["rects"].push_back({{"path", "r" + std::to_string(n++)}, {"rect", {r[0], r[1], r[2], r[3]}}});
        return v;
    };
    EXPECT_TRUE(LayoutFaults(view({{0, 0, 100, 40}, {100, 0, 100, 40}, {650, 1294, 100, 40}})).empty());
    EXPECT_EQ(LayoutFaults(view({{700, 10, 100, 40}})).size(), 1u) << "past the right edge";
    EXPECT_EQ(LayoutFaults(view({{10, -5, 100, 40}})).size(), 1u) << "above the top";
    EXPECT_EQ(LayoutFaults(view({{10, 10, 100, 40}, {60, 30, 100, 40}})).size(), 1u) << "covering";
}

nlohmann::json ReadJson(const std::string &relative) {
    std::ifstream in(std::string(NURO_SOURCE_DIR) + "/" + relative);
    return nlohmann::json::parse(in, nullptr, false);
}

// The first number of an armature's first "collision_size" event: the action range's radius in map pixels.
float ActionRange(const std::string &armature) {
    nlohmann::json data = ReadJson("assets/resources/" + armature + "_Data.json");
    if (data.is_discarded())
        return 0;
    for (const auto &animation : data["armatures"][0]["animations"])
        for (const auto &event : animation.value("events", nlohmann::json::array()))
            if (event.value("name", "") == "collision_size" && !event["ints"].empty())
                return event["ints"][0].get<float>();
    return 0;
}

// The herald's and the minstrel's ranges lie so far from every other stand's that the hero's hit circle cannot
// touch two at once: otherwise the action button would open the other stand's window.
TEST(CityLayoutTest, TheHeraldsAndTheMinstrelsRangesLieAHitCircleApartFromEveryOtherStands) {
    std::ifstream file(std::string(NURO_SOURCE_DIR) + "/assets/resources/Maps/maincity.tmx");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<host::TmxData> map = host::TmxData::Parse(text, "maincity.tmx");
    ASSERT_TRUE(map);
    std::map<std::string, std::string> armatures;
    for (const auto &row : ReadJson("assets/tables/NPCData.json"))
        armatures[row["Name"]] = row["PathName"];
    nlohmann::json hero = ReadJson("assets/resources/Armatures/creature_body_Data.json");
    float hitCircle = 0;
    for (const auto &slot : hero["armatures"][0]["slots"])
        if (slot["name"] == "move_box")
            hitCircle = slot["displays"][0]["transform"]["scaleX"].get<float>() * 100;
    ASSERT_GT(hitCircle, 0);
    const host::TmxObjectGroup *stands = nullptr;
    for (const auto &group : map->groups)
        if (group.name == "NPC_NEW")
            stands = &group;
    ASSERT_TRUE(stands);
    int checked = 0;
    for (const char *opener : {"herald", "minstrel"}) {
        auto at = std::find_if(stands->objects.begin(), stands->objects.end(),
                               [&](const host::TmxObject &o) { return o.name == opener; });
        ASSERT_NE(at, stands->objects.end()) << opener;
        const float range = ActionRange(armatures[opener]);
        ASSERT_GT(range, 0) << opener;
        for (const auto &other : stands->objects) {
            const float otherRange = other.name == opener ? 0 : ActionRange(armatures[other.name]);
            if (otherRange <= 0)
                continue;
            const float apart = std::hypot(other.x - at->x, other.y - at->y) - range - otherRange;
            EXPECT_GE(apart, 2 * hitCircle) << opener << " and " << other.name;
            ++checked;
        }
    }
    EXPECT_GE(checked, 20) << "the stands' ranges were read";
}

// The home city on coming home: every building's label, name plate, button and counter lies whole within the
// screen, and none covers another; the gear stations are pictured.
TEST(CityReplayTest, TheCitysLabelsAndButtonsLieWithinTheScreenAndCoverNoOther) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("city-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::Run run = replay::Play("city-layout", "city-layout.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_TRUE(std::filesystem::exists(run.folder / "stations.png"));
    for (const char *at : {"arrival"}) {
        ASSERT_TRUE(run.report["screen_rects"].contains(at)) << at;
        const nlohmann::json &view = run.report["screen_rects"][at];
        EXPECT_GE(view["rects"].size(), 10u) << at << ": the labels and the buttons are all there";
        for (const std::string &fault : LayoutFaults(view))
            ADD_FAILURE() << at << ": " << fault;
    }
}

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

// The herald and the minstrel between the gear yard and the square: each opens its own window from the action
// button (their ranges touch no other stand's), the rating button opens the channel's store page once and leaves
// the window open, and both windows close through their buttons.
TEST(CityReplayTest, TheHeraldAndTheMinstrelOpenTheNewsAndTheRatingWindows) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("city-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::Run run = replay::Play("city-openers", "city-openers.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    for (int window : {97, 98})
        EXPECT_EQ(std::count(run.report["windows"].begin(), run.report["windows"].end(), window), 0) << window;
    const nlohmann::json opened =
        nlohmann::json::array({{{"method", "OpenURL"}, {"argument", "https://store.nuro.invalid/app/nuro"}}});
    EXPECT_EQ(run.report["platform_calls"], opened);
    for (const char *shot : {"minstrel", "rated", "herald", "after"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// What the practice window shows on a screen of that size: every button and text of its within the screen; its
// buttons on the bottom panel, 0.47a + 148 above the bottom of the screen, and its slots 46 + a / 3 above the
// middle of the frame under the hero summary (a how much that frame has grown past its 932).
void ExpectPracticeLayout(const replay::Run &run, float width, float height) {
    ASSERT_TRUE(run.report["screen_rects"].contains("practice")) << run.report.dump(2);
    const nlohmann::json &view = run.report["screen_rects"]["practice"];
    EXPECT_EQ(view["screen"], nlohmann::json::array({width, height}));
    auto parts = replay::WindowParts(view, "PracticeFrame(Clone)");
    replay::ExpectOnScreen(view, parts);
    const float s = width / 750, canvasH = height / s;
    const float frame = std::max(932.0f, canvasH - 402), a = frame - 932;
    auto centreY = [](const std::array<float, 4> &r) { return r[1] + r[3] / 2; };
    for (const char *button : {"AutoFill", "Upgrade"})
        EXPECT_NEAR(centreY(replay::PartNamed(parts, button)), height - (0.47f * a + 148) * s, 1) << button;
    EXPECT_NEAR(centreY(replay::PartNamed(parts, "S2/Add")), height - (frame / 2 + a / 3 + 46) * s, 1);
}

// The training dummy opens the practice window, which takes run-bag weapons: out of a run the bag is empty, so
// auto-fill and practice change nothing; the top bar's practice button shows the compact window at that level.
// On a phone taller than the design the practice window's frame and panels grow with the screen.
class PracticeReplayTest : public ::testing::TestWithParam<std::array<int, 2>> {};

TEST_P(PracticeReplayTest, TheTrainingDummyAndTheTopBarOpenThePracticeWindows) {
    const auto [width, height] = GetParam();
    nurotest::TempDir data;
    replay::Run setup = replay::Play("practice-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::Run run = replay::Play("city-practice", "city-practice.script", data.Path(),
                                   {"--window-size", std::to_string(width) + "x" + std::to_string(height)});
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("Practice", ""), "1");
    EXPECT_EQ(profile.value("Practiceexp", "0"), "0");
    for (const char *shot : {"practice", "practice-filled", "practice-upgraded", "practice-new"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
    ExpectPracticeLayout(run, static_cast<float>(width), static_cast<float>(height));
}

INSTANTIATE_TEST_SUITE_P(Phones, PracticeReplayTest,
                         ::testing::Values(std::array<int, 2>{750, 1334}, std::array<int, 2>{1080, 2340}),
                         [](const ::testing::TestParamInfo<std::array<int, 2>> &info) {
                             return std::to_string(info.param[0]) + "x" + std::to_string(info.param[1]);
                         });

} // namespace
