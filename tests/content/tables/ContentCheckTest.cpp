/*
 * Puts folders of table sources through the two questions the table check answers: whether rows
 * fit together, and whether a table that play reads has been left empty. The shipped sources must
 * raise no problem in either. The other tests start from emptied copies of the shipped files with
 * a fixture laid over them, then write or remove single sources before they check. Expected
 * problems are compared by table, row, key, field and part of the message.
 */
#include "support/HostFixture.h"
#include "tables/framework/TableContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace NuroGame;
namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(NURO_SOURCE_DIR) / "assets/tables";
const fs::path kFixtures = fs::path(NURO_SOURCE_DIR) / "tests/content/tables/fixtures";

std::string Describe(const std::vector<TableProblem> &problems) {
    std::string text;
    for (const TableProblem &p : problems)
        text += "\n  " + p.Text();
    return text;
}

// A full set of sources: every shipped table, emptied of its rows so the shipped content cannot meet the
// fixture's, with a fixture folder laid over them.
class ContentCheckTest : public ::testing::Test {
protected:
    // Emptying comes first and the overlay second; the other way round the fixture rows would be
    // wiped. A fixture file with no shipped counterpart is simply added, which lets a source
    // without a registered table be tested.
    fs::path Sources(const std::string &fixture) {
        // Each table gets an empty list instead of being left out, because a missing source is a
        // problem in its own right.
        for (const auto &entry : fs::directory_iterator(kShipped))
            std::ofstream(dir.Path() / entry.path().filename()) << "[]";
        // Without the overwrite option the copy would fail on every name that the loop above has
        // just written.
        for (const auto &entry : fs::directory_iterator(kFixtures / fixture))
            fs::copy_file(entry.path(), dir.Path() / entry.path().filename(), fs::copy_options::overwrite_existing);
        return dir.Path();
    }
    nurotest::TempDir dir;
};

TEST(ShippedTableSources, PassTheContentCheck) {
    auto problems = TableContentCheck::Check(kShipped);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Asked separately because the row check accepts an empty table, as the good fixture shows.
TEST(ShippedTableSources, FillEveryTableThatPlayReads) {
    auto problems = TableContentCheck::Unfilled(kShipped);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Over the fixture folder, where only a few tables have rows: every empty table that play reads is named once,
// the tables nothing reads are not, and a source that is no list of rows is left to Check.
TEST_F(ContentCheckTest, EmptyTablesThatPlayReadsAreNamed) {
    fs::path sources = Sources("good");
    std::ofstream(sources / "GuideData.json") << "[]";
    // Cut off in the middle of a row, so it does not parse. It must not be reported as empty,
    // hence the expected count of 0 below.
    std::ofstream(sources / "ServiceData.json") << "[{\"type_ID\": 1,";
    auto problems = TableContentCheck::Unfilled(sources);
    auto named = [&](const std::string &table) {
        // Counts instead of searching, so that a table named twice fails as well.
        return std::count_if(problems.begin(), problems.end(), [&](const TableProblem &p) { return p.table == table; });
    };
    EXPECT_EQ(named("GuideData"), 1) << Describe(problems);
    EXPECT_EQ(named("A_StrongData"), 1) << Describe(problems);
    EXPECT_EQ(named("ServiceData"), 0) << Describe(problems);
    for (const std::string &unread : TableContentCheck::UnreadTables())
        EXPECT_EQ(named(unread), 0) << unread;
    for (const TableProblem &p : problems) {
        // Row 0 stands for the table as a whole; real rows count from 1.
        EXPECT_EQ(p.row, 0) << p.Text();
        EXPECT_NE(p.message.find("no rows"), std::string::npos) << p.Text();
    }
}

// Rows that refer to each other the way the game follows them, including the allowed corners: entries
// after a pool's first 0, an id that is both an equipment piece and a pool, a default chain that ends.
TEST_F(ContentCheckTest, ConsistentRowsAcrossTablesPass) {
    auto problems = TableContentCheck::Check(Sources("good"));
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ContentCheckTest, EachBrokenRuleNamesTableRowAndField) {
    fs::path sources = Sources("bad");
    // Done after the fixture is laid out, which would otherwise put the file back.
    fs::remove(sources / "SoundData.json");
    std::ofstream(sources / "ActionData.json") << "[{\"key\": 1,";

    // Table, row, key and field must match exactly, while the last member need only be part of the
    // message. The key is empty where the row's own key is what could not be read.
    struct Expected {
        std::string table;
        int row;
        std::string key;
        std::string field;
        std::string says;
    };
    // The order is free. The map pools follow the room type as 19000 + 100 * type, so type 5 draws
    // from 19500. A cycle is listed once, at the row where it starts: 500 -> 501 -> 500 has no
    // second entry for 501.
    const std::vector<Expected> expected = {
        {"ActionData", 0, "", "", "not valid JSON"},
        {"CreatureData", 1, "1", "Nmae", "no such field"},
        {"CreatureData", 2, "", "creatureID", "expected"},
        {"DropGroupNormalData", 3, "2", "dropGroupID", "key 2 is already used by row 2"},
        {"SoundData", 0, "", "", "no source SoundData.json"},
        {"NotATable", 0, "", "", "no registered table"},
        {"MainBoxData", 1, "1", "DropGroupID", "drop group 2 is not a key of DropGroupSpecialData"},
        {"DropGroupSpecialData", 1, "1", "ScrollDropID", "9 is not a key of Roguelike_ScrollData"},
        {"A_EquipDropGroupData", 3, "502", "EquipArray", "entry 0: 999 is neither"},
        {"ZZZ_RoomData", 1, "1", "MapID", "map pool 10002 is not a key of ZZZ_RandomMapID"},
        {"DropGroupNormalData", 2, "2", "dropGroupID", "drop group 2 has no row in DropGroupSpecialData"},
        {"DropGroupSpecialData", 2, "3", "dropGroupID", "drop group 3 has no row in DropGroupNormalData"},
        {"Roguelike_DefaultMaterial", 2, "32", "MaterialID", "material 32 is the UnlockMaterialID of no"},
        {"Roguelike_RoomGroupData", 1, "1", "Content",
         "room a has b behind door 1, but room b has no door behind door 3"},
        {"Roguelike_RoomGroupData", 1, "1", "Content",
         "room b has a behind door 2, but room a has no door behind door 4"},
        {"Roguelike_RoomGroupData", 2, "2", "Content", "no Start room"},
        {"Roguelike_RoomGroupData", 1, "1", "Content", "room type 1 draws its map from pool 19100, which is not a key"},
        {"Roguelike_RoomGroupData", 1, "1", "Content", "room type 5 draws its map from pool 19500"},
        {"Roguelike_RoomGroupData", 2, "2", "Content", "room type 0 draws its map from pool 19000"},
        {"A_EquipDropGroupData", 1, "500", "EquipArray", "500 refers to itself: 500 -> 501 -> 500"},
        {"Roguelike_DefaultMaterial", 1, "31", "DefaultMaterialID", "31 refers to itself: 31 -> 32 -> 31"},
    };

    auto problems = TableContentCheck::Check(sources);
    // One flag for each problem, so a problem can satisfy only one expectation and two similar
    // expectations need two problems.
    std::vector<bool> matched(problems.size());
    for (const Expected &e : expected) {
        bool found = false;
        for (size_t i = 0; i < problems.size() && !found; ++i) {
            const TableProblem &p = problems[i];
            if (!matched[i] && p.table == e.table && p.row == e.row && p.key == e.key && p.field == e.field &&
                p.message.find(e.says) != std::string::npos)
                matched[i] = found = true;
        }
        EXPECT_TRUE(found) << e.table << " row " << e.row << " " << e.field << ": " << e.says << Describe(problems);
    }
    // Whatever no expectation has claimed is a failure too, which makes the list above complete in
    // both directions.
    for (size_t i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(matched[i]) << "unexpected: " << problems[i].Text();
}

TEST_F(ContentCheckTest, MessagesReadAsOneLine) {
    TableProblem p{"ZZZ_RoomData", 4, "12", "MapID", "map 9 is not a key of ZZZ_MapData"};
    EXPECT_EQ(p.Text(), "ZZZ_RoomData row 4 (key 12), field MapID: map 9 is not a key of ZZZ_MapData");
    // With row 0 and no key or field, those parts drop out of the text together with their
    // punctuation.
    EXPECT_EQ((TableProblem{"SoundData", 0, "", "", "no source"}).Text(), "SoundData: no source");
}

// Room layouts, one rule at a time: each text is the only row of Roguelike_RoomGroupData.
TEST_F(ContentCheckTest, RoomLayoutTexts) {
    struct Case {
        std::string content;
        std::string says; // empty: sound
    };
    // A room is its letter, its type and the rooms behind doors 1 to 4, with 0 for no door; dashes
    // separate rooms. Doors pair up as 1 with 3 and 2 with 4: in the first text a has b behind
    // door 1 and b has a behind door 3. A dash at the end starts another room with no characters,
    // which is too short.
    const std::vector<Case> cases = {
        {"a1b000-b5c0a0-c600b0", ""},
        {"a1b000xyz-b500a0", ""}, // characters after the sixth are not read
        {"a1000b-b50a00", ""},    // door 2 of a faces door 4 of b
        {"a1b000-b700a0", "SuperBoss room but no Final room"},
        {"a1b000-", "shorter than six characters"},
        {"a1b00", "shorter than six characters"},
        {"q10000", "no room letter"},
        {"a90000", "no room type"},
        {"a1c000", "room a has c behind door 1, which is no room of the layout"},
        {"a1b000-b50000", "room a has b behind door 1, but room b has no door behind door 3"},
        {"a1b000-b500c0-c0b000", "room a has b behind door 1, but room b has c behind door 3"},
    };
    fs::path sources = Sources("good");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        // Rewritten for each case in the same folder. The second row is a sound layout of one room
        // without doors, so problems are expected under key 1 alone.
        std::ofstream(sources / "Roguelike_RoomGroupData.json")
            << "[{\"RoomGroupID\": 1, \"Content\": \"" << c.content
            << "\"}, {\"RoomGroupID\": 2, \"Content\": \"a10000\"}]";
        auto problems = TableContentCheck::Check(sources);
        if (c.says.empty()) {
            EXPECT_TRUE(problems.empty()) << Describe(problems);
            continue;
        }
        // Stops the test on any other count, since the first problem is read right after. Each
        // unsound text therefore has to break exactly one rule.
        ASSERT_EQ(problems.size(), 1u) << Describe(problems);
        EXPECT_EQ(problems[0].table, "Roguelike_RoomGroupData");
        EXPECT_EQ(problems[0].key, "1");
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].Text();
    }
}

} // namespace
