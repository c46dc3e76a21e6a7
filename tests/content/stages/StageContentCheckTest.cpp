/*
 * Breaks a small playable fixture in one place at a time and compares the lines the stage check
 * returns with the full list expected. Each case works on its own temporary copy, so a break
 * cannot reach the next one, and the untouched fixture has to pass first. The shipped assets are
 * then read in place: one test puts them through the same check, and another parses the JSON
 * itself to measure bosses, themes and growth over the fifty stages.
 */
#include "StageContentCheck.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using contentcheck::StageContentCheck;

const fs::path kAssets = fs::path(NURO_SOURCE_DIR) / "assets";
const fs::path kFixture = fs::path(NURO_SOURCE_DIR) / "tests/content/stages/fixtures";

std::string Describe(const std::vector<std::string> &problems) {
    std::string text;
    for (const std::string &p : problems)
        text += "\n  " + p;
    return text;
}

// A small map: the named rectangles of its event, NPC_NEW and boxes groups.
std::string Tmx(const std::vector<std::string> &events, const std::vector<std::string> &npcs = {},
                const std::vector<std::string> &boxes = {}) {
    std::string text = "<?xml version=\"1.0\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" width=\"4\" "
                       "height=\"4\" tilewidth=\"64\" tileheight=\"64\">\n";
    // Both counters run on across the groups, so no two objects of a map share an id: two events
    // and one box get object ids 1, 2 and 3, in groups 1 and 2.
    int id = 1, group = 1;
    for (const auto &[name, rects] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"event", events}, {"NPC_NEW", npcs}, {"boxes", boxes}}) {
        // An empty list leaves the whole group out of the map rather than writing an empty one.
        // The case without the chest place relies on this: its map has no boxes group at all.
        if (rects.empty())
            continue;
        text += " <objectgroup id=\"" + std::to_string(group++) + "\" name=\"" + name + "\">\n";
        // The rectangles all share one place and size, so the cases differ by name alone. Names go
        // into the XML unescaped and must hold no quote, ampersand or angle bracket.
        for (const std::string &r : rects)
            text += "  <object id=\"" + std::to_string(id++) + "\" name=\"" + r +
                    "\" x=\"0\" y=\"0\" width=\"64\" height=\"64\"/>\n";
        text += " </objectgroup>\n";
    }
    return text + "</map>\n";
}

// Googletest builds a new object of this class for each test, so every test starts from an
// unchanged copy of the fixture.
class StageCheckTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder already exists here. Without the
    // recursive option the copy would leave out what lies in the tables and resources subfolders.
    StageCheckTest() { fs::copy(kFixture, dir.Path(), fs::copy_options::recursive); }
    std::vector<std::string> Check() {
        return StageContentCheck::Check(dir.Path() / "tables", dir.Path() / "resources");
    }
    nurotest::TempDir dir;
};

// Three rooms of one stage, a fourth entry that is never read, a home city drawn from a pool that holds the
// home map, a roster that draws from a creature pool, and a weapon reward at a level every style carries.
TEST_F(StageCheckTest, AStageRoadThatCanBePlayedPasses) {
    auto problems = Check();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(StageCheckTest, EachBreakNamesTheRowAndWhatTheGameWouldMeet) {
    const std::string stages = "tables/ZZZ_StageNewData.json";
    const std::string rooms = "tables/ZZZ_RoomData.json";
    const std::string fight = "resources/Maps/fight.tmx";
    const std::string last = "resources/Maps/last.tmx";
    // The parameter hides the outer path of the same name and is the JSON array as text. Extra
    // fields are appended after the last one, so they must start with their own comma, as in ",
    // \"DropGroupID\": 3".
    auto stage = [](const std::string &rooms, const std::string &more = "") {
        return "[{\"stageID\": 1, \"StageName\": \"stage_a\", \"RoomIDArray\": " + rooms +
               ", \"DropWeaponLevel\": 1, \"BossCreatureID\": 5" + more + "}]";
    };
    // Room 12 changed; rooms 11 and 13 as in the fixture.
    auto room12 = [](const std::string &fields) {
        // Unlike the extra fields of a stage, this text lands right after a comma, so it must
        // start with a field and cannot be empty. The other rooms have to stay valid, or their
        // problems would add to the count.
        return "[{\"RoomID\": 1, \"ThemeID\": 1, \"MapID\": 3},"
               "{\"RoomID\": 11, \"ThemeID\": 1, \"MapID\": 1, \"TitleID\": 1, \"TransformID\": 1, \"EnimyID\": 100},"
               "{\"RoomID\": 12, \"ThemeID\": 1, " +
               fields + "}, {\"RoomID\": 13, \"ThemeID\": 1, \"MapID\": 2, \"EnimyID\": 101}]";
    };
    // What the map of rooms 11 and 12 needs, including birth5 for a roster whose birthIndex is 5.
    // With these in place, the unknown object is the only thing left to report.
    const std::vector<std::string> fightEvents{"birth0", "birth5", "activeRoom", "finish_room1"};
    // The file is a path below the copied fixture, and the text replaces all of its content, so
    // rows the case still needs have to be written out again.
    struct Case {
        std::string what;
        std::string file;
        std::string text;
        std::vector<std::string> says; // one problem line each, in any order
    };
    // One break can give several lines. Rooms 11 and 12 share map 1, so a fault in that map is
    // reported for both; a drop group is looked up in two tables and is missed in each; roster row
    // b with Num 0, an absent tree and level 3 gives three lines of its own. The exit cases also
    // fix the naming: finish_room and finish_room1 count as exits, finish_roomA does not.
    const std::vector<Case> cases = {
        {"missing room", stages, stage("[11, 12, 14]"), {"ZZZ_StageNewData 1: room 14 is not a key of ZZZ_RoomData"}},
        {"two rooms", stages, stage("[11, 13]"), {"ZZZ_StageNewData 1: RoomIDArray holds 2 rooms, a stage plays 3"}},
        {"gap in the ladder",
         stages,
         "[{\"stageID\": 1, \"StageName\": \"stage_a\", \"RoomIDArray\": [11, 12, 13], \"BossCreatureID\": 5},"
         "{\"stageID\": 3, \"StageName\": \"stage_a\", \"RoomIDArray\": [11, 12, 13], \"BossCreatureID\": 5}]",
         {"ZZZ_StageNewData 3: stage 2 is missing"}},
        {"missing reward group",
         stages,
         stage("[11, 12, 13]", ", \"DropGroupID\": 3"),
         {"ZZZ_StageNewData 1: its reward drop group 3 is not a key of DropGroupNormalData",
          "ZZZ_StageNewData 1: its reward drop group 3 is not a key of DropGroupSpecialData"}},
        {"weapons at a level no style has",
         stages,
         "[{\"stageID\": 1, \"StageName\": \"stage_a\", \"RoomIDArray\": [11, 12, 13], \"DropWeaponLevel\": 2, "
         "\"BossCreatureID\": 5, \"DropGroupID\": 1}]",
         {"ZZZ_StageNewData 1: its drops hold weapons of level 2, but style SWORD has no WeaponStyleLevelData row "
          "SWORD2"}},
        {"missing boss",
         stages,
         "[{\"stageID\": 1, \"StageName\": \"stage_a\", \"RoomIDArray\": [11, 12, 13], \"BossCreatureID\": 9}]",
         {"ZZZ_StageNewData 1: boss 9 is not a key of CreatureData"}},
        {"unnamed stage",
         stages,
         "[{\"stageID\": 1, \"StageName\": \"stage_b\", \"RoomIDArray\": [11, 12, 13], \"BossCreatureID\": 5}]",
         {"ZZZ_StageNewData 1: its name \"stage_b\" has no LanguageData row"}},
        {"missing map",
         rooms,
         room12("\"MapID\": 9, \"EnimyID\": 100"),
         {"ZZZ_RoomData 12: map 9 is not a key of ZZZ_MapData"}},
        {"map pool in a stage",
         rooms,
         room12("\"MapID\": 10001, \"EnimyID\": 100"),
         {"ZZZ_RoomData 12: map 10001 is a pool id, which this mode does not draw from"}},
        {"map file missing",
         "tables/ZZZ_MapData.json",
         "[{\"mapID\": 1, \"Template\": \"Maps/nowhere\"}, {\"mapID\": 2, \"Template\": \"Maps/last\"},"
         "{\"mapID\": 3, \"Template\": \"Maps/home\"}, {\"mapID\": 11, \"Template\": \"\"}]",
         {"ZZZ_RoomData 11: map 1 names Maps/nowhere.tmx, which does not load",
          "ZZZ_RoomData 12: map 1 names Maps/nowhere.tmx, which does not load"}},
        {"missing roster",
         rooms,
         room12("\"MapID\": 1, \"EnimyID\": 4242"),
         {"ZZZ_RoomData 12: roster 4242 has no rows in ZZZ_EnimyData"}},
        {"no roster",
         rooms,
         room12("\"MapID\": 1"),
         {"ZZZ_RoomData 12: a stage room needs a roster (EnimyID), or it can never be cleared"}},
        {"missing room drop group",
         rooms,
         room12("\"MapID\": 1, \"EnimyID\": 100, \"DropGroupID\": 8"),
         {"ZZZ_RoomData 12: its drop group 8 is not a key of DropGroupNormalData",
          "ZZZ_RoomData 12: its drop group 8 is not a key of DropGroupSpecialData"}},
        {"texts without rows",
         "tables/ZZZ_TitleData.json",
         "[{\"Index\": 1, \"frameID\": 10, \"title\": \"stage_a\", \"subtitle\": \"stage_c\"}]",
         {"ZZZ_TitleData 1: its subtitle \"stage_c\" has no LanguageData row"}},
        {"banner window without a row",
         "tables/ZZZ_TitleData.json",
         "[{\"Index\": 1, \"frameID\": 77}]",
         {"ZZZ_RoomData 11: its title 1 opens window 77, which has no FrameTolvekData row",
          "ZZZ_TitleData 1: the banner opens window 77, which has no FrameTolvekData row"}},
        {"banner window without a template",
         "tables/FrameTolvekData.json",
         "[{\"type_ID\": 10, \"frames_name\": \"Prefabs/Gone\"}, {\"type_ID\": 31, \"frames_name\": "
         "\"Prefabs/Cover\"}]",
         {"ZZZ_RoomData 11: its title 1 opens window 10, whose template Prefabs/Gone does not exist",
          "ZZZ_TitleData 1: the banner opens window 10, whose template Prefabs/Gone does not exist"}},
        {"transition window without a row",
         "tables/FrameTolvekData.json",
         "[{\"type_ID\": 10, \"frames_name\": \"Prefabs/Banner\"}]",
         {"ZZZ_RoomData 11: its transition 1 opens window 31, which has no FrameTolvekData row"}},
        {"roster creature missing",
         "tables/ZZZ_EnimyData.json",
         "[{\"enimyID\": \"a\", \"roomTag\": 100, \"CreatureID\": 8, \"Num\": 2, \"PhysicsID\": 1, \"Level\": 1,"
         " \"BtName\": \"Bt/chase\", \"birthIndex\": 5}, {\"enimyID\": \"b\", \"roomTag\": 101, \"CreatureID\": 5,"
         " \"Num\": 0, \"PhysicsID\": 2, \"Level\": 3, \"BtName\": \"Bt/flee\", \"birthIndex\": 6}]",
         {"ZZZ_EnimyData a: creature 8 does not resolve to CreatureData rows", "ZZZ_EnimyData b: Num below 1",
          "ZZZ_EnimyData b: behaviour tree \"Bt/flee\" has no file",
          "ZZZ_EnimyData b: level 3 is not a key of PhysiqueLevelData"}},
        {"physique outside the level arrays",
         "tables/ZZZ_EnimyData.json",
         "[{\"enimyID\": \"a\", \"roomTag\": 100, \"CreatureID\": 5, \"Num\": 2, \"PhysicsID\": 2, \"Level\": 1,"
         " \"BtName\": \"Bt/chase\", \"birthIndex\": 5}, {\"enimyID\": \"b\", \"roomTag\": 101, \"CreatureID\": 5,"
         " \"Num\": 1, \"PhysicsID\": 0, \"Level\": 1, \"BtName\": \"Bt/chase\", \"birthIndex\": 6}]",
         {"ZZZ_EnimyData a: physique 2 is outside PhysiqueLevelData's arrays"}},
        {"fight map without the activation trigger",
         fight,
         Tmx({"birth0", "birth5", "finish_room1"}, {"door"}),
         {"ZZZ_RoomData 11: its map Maps/fight has no event/activeRoom, so the waves never start",
          "ZZZ_RoomData 12: its map Maps/fight has no event/activeRoom, so the waves never start"}},
        {"fight map without an exit",
         fight,
         Tmx({"birth0", "birth5", "activeRoom", "finish_roomA"}, {"door"}),
         {"ZZZ_RoomData 11: its map Maps/fight has no event/finish_room exit, so the room cannot be left",
          "ZZZ_RoomData 12: its map Maps/fight has no event/finish_room exit, so the room cannot be left"}},
        {"fight map without the hero's birth point",
         fight,
         Tmx({"birth5", "activeRoom", "finish_room1"}),
         {"ZZZ_RoomData 11: its map Maps/fight has no event/birth0",
          "ZZZ_RoomData 12: its map Maps/fight has no event/birth0"}},
        {"fight map placing an unknown object",
         fight,
         Tmx(fightEvents, {"gate"}),
         {"ZZZ_RoomData 11: its map Maps/fight places gate, which is not a key of NPCData",
          "ZZZ_RoomData 12: its map Maps/fight places gate, which is not a key of NPCData"}},
        {"last map without the roster's spawn area",
         last,
         Tmx({"birth0", "activeRoom", "finish_room"}, {}, {"box1"}),
         {"ZZZ_RoomData 13: its map Maps/last has no event/birth6"}},
        {"last map without the chest place",
         last,
         Tmx({"birth0", "birth6", "activeRoom", "finish_room"}),
         {"ZZZ_RoomData 13: its map Maps/last has no boxes/box1 for the stage's reward chest"}},
        {"home map without the portal's birth point",
         "resources/Maps/home.tmx",
         Tmx({"birth3"}),
         {"ZZZ_RoomData 1: its map Maps/home has no event/birth2"}},
        {"a way home without its portal",
         "tables/ZZZ_PortalData.json",
         "[{\"portalID\": 0, \"RoomID\": 1, \"BirthIndex\": 2}, {\"portalID\": 6, \"RoomID\": 1, \"BirthIndex\": 2},"
         "{\"portalID\": 7, \"RoomID\": 1, \"BirthIndex\": 2}, {\"portalID\": 9, \"RoomID\": 5, \"BirthIndex\": 2,"
         " \"TransformID\": 4}]",
         {"ZZZ_PortalData 8: the way home has no portal row",
          "ZZZ_PortalData 9: transition 4 is not a key of ZZZ_TransformData",
          "ZZZ_PortalData 9: room 5 is not a key of ZZZ_RoomData"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        nurotest::TempDir fresh;
        fs::copy(kFixture, fresh.Path(), fs::copy_options::recursive);
        // The unnamed stream replaces the old content and closes at the end of this statement. A
        // named one could still hold the text in its buffer when the check reads the file.
        std::ofstream(fresh.Path() / c.file) << c.text;
        auto problems = StageContentCheck::Check(fresh.Path() / "tables", fresh.Path() / "resources");
        // The search below only proves that the expected lines are there; comparing the counts is
        // what catches an additional one. Both are EXPECT, so a failing case does not stop those
        // after it.
        EXPECT_EQ(problems.size(), c.says.size()) << Describe(problems);
        for (const std::string &says : c.says) {
            bool found = false;
            for (const std::string &p : problems)
                found = found || p.find(says) != std::string::npos;
            EXPECT_TRUE(found) << "expected: " << says << Describe(problems);
        }
    }
}

TEST(ShippedStageRoad, PassesTheStageCheck) {
    auto problems = StageContentCheck::Check(kAssets / "tables", kAssets / "resources");
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// What the ladder promises a player, read from the shipped sources: every stage the selection window can show,
// three themes, a boss closing every fifth stage and nowhere else, and more to fight as the stages go on (the
// counts stop growing where the rooms are full; the levels go on).
TEST(ShippedStageRoad, TheLadderHasFiftyStagesBossesEveryFifthAndGrowingWaves) {
    // Each call parses the file again. A missing or malformed file makes the parser throw, which
    // fails the test instead of passing for an empty table.
    auto rows = [](const std::string &table) {
        return nlohmann::json::parse(std::ifstream(kAssets / "tables" / (table + ".json")));
    };
    // Filled before the rosters are read, since they look their creatures up here. An id without a
    // row of its own comes back as 0, so it does not count as a boss.
    std::map<int, int> kindOf;
    for (const auto &c : rows("CreatureData"))
        kindOf[c["creatureID"].get<int>()] = c["CreatureType"].get<int>();
    // A room without a row gets theme 0 on lookup, and that makes the comparison of the theme set
    // fail at the end.
    std::map<int, int> themeOf;
    for (const auto &r : rows("ZZZ_RoomData"))
        themeOf[r["RoomID"].get<int>()] = r["ThemeID"].get<int>();
    // Filled by roomTag but read below by room id, so the sums rely on a shipped room's roster
    // carrying the room's own id as its tag. A room without such a tag counts as having no
    // enemies.
    std::map<int, int> enemies, weight;
    std::map<int, bool> boss;
    for (const auto &e : rows("ZZZ_EnimyData")) {
        int tag = e["roomTag"].get<int>();
        enemies[tag] += e["Num"].get<int>();
        // Strength is number times level, summed over the rows of a tag: 2 enemies at level 3 and
        // 1 at level 5 give a count of 3 and a weight of 11.
        weight[tag] += e["Num"].get<int>() * e["Level"].get<int>();
        // One boss row is enough to mark the tag, and later rows cannot clear it.
        boss[tag] = boss[tag] || kindOf[e["CreatureID"].get<int>()] == 4;
    }
    auto stages = rows("ZZZ_StageNewData");
    // Has to stop the test on failure, because the first and last entries of the totals are read
    // later without a check for an empty list.
    ASSERT_EQ(stages.size(), 50u);
    std::set<int> themes;
    std::vector<int> totals, weights;
    for (const auto &s : stages) {
        const int id = s["stageID"].get<int>();
        SCOPED_TRACE("stage " + std::to_string(id));
        std::vector<int> roomIDs = s["RoomIDArray"].get<std::vector<int>>();
        // The loop below reads entries 0 to 2 without a bounds check. Longer lists are allowed,
        // and what follows the third entry is ignored.
        ASSERT_GE(roomIDs.size(), 3u);
        int total = 0, strength = 0;
        for (int r = 0; r < 3; ++r) {
            themes.insert(themeOf[roomIDs[r]]);
            total += enemies[roomIDs[r]];
            strength += weight[roomIDs[r]];
            // Checks presence and absence at once: in stage 10 only the third room may have a boss
            // and it must have one, while in stage 11 none of the three may.
            EXPECT_EQ(boss[roomIDs[r]], r == 2 && id % 5 == 0) << "room " << roomIDs[r];
        }
        if (id % 5 == 0) {
            EXPECT_EQ(kindOf[s["BossCreatureID"].get<int>()], 4);
        }
        totals.push_back(total);
        weights.push_back(strength);
    }
    EXPECT_EQ(themes, (std::set<int>{1, 2, 3}));
    // The last stage needs more than four times the enemies of the first: if stage 1 has 6, stage
    // 50 needs at least 25.
    EXPECT_LT(totals.front() * 4, totals.back());
    // Each stage is compared with the one five before it, so a boss stage meets a boss stage:
    // index 5 is stage 6 against stage 1, index 9 is stage 10 against stage 5. The stage after a
    // boss may therefore be easier than the boss stage. The numbers in the message hold while the
    // rows are in stage order.
    for (size_t i = 5; i < weights.size(); ++i)
        EXPECT_GT(weights[i], weights[i - 5]) << "stage " << i + 1 << " is no harder than stage " << i - 4;
}

} // namespace
