/*
 * Checks how the flat, numbered columns of a RoomData row become nested lists of waves and slots,
 * and that the RoomType enum keeps its order and size. The suite writes two rooms, one with gaps
 * and one full, and GetRoomCreatures turns them into waves of creature and count pairs. The
 * resource root is set and reset around each test, while the folder lasts for the suite.
 */
#include "base/registry/RootModule.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/maps/DataExtensionInGame.h"
#include "tables/rows/maps/RoomData.h"
#include "tables/rows/roguelike/RoomType.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

// The tables load once per process: every room the tests read is in this one fixture.
class RoomTablesTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        RoomData gap; // wave 1: slot 1, then an empty slot 2 before two filled ones; wave 2 starts empty
        gap.roomID = 1;
        gap.CreatureID11 = 1001, gap.Number11 = 2, gap.PhysiqueIndex11 = 3, gap.Level11 = 4, gap.BtName11 = "bt_melee";
        // A slot is empty because its Number is 0; the creature id is filled in to show that it
        // does not decide.
        gap.CreatureID12 = 1002, gap.Number12 = 0;
        gap.CreatureID13 = 1003, gap.Number13 = 5;
        gap.CreatureID14 = 1004, gap.Number14 = 5;
        gap.CreatureID21 = 1005, gap.Number21 = 0;
        // Filled only to prove that the reader stops at wave 2 and never gets here.
        gap.CreatureID31 = 1006, gap.Number31 = 1;
        RoomData full; // three waves, the last one with all four slots
        full.roomID = 2;
        full.CreatureID11 = 1001, full.Number11 = 1;
        full.CreatureID21 = 1002, full.Number21 = 2, full.CreatureID22 = 1003, full.Number22 = 3;
        full.CreatureID31 = 11, full.Number31 = 1, full.Level31 = 7, full.BtName31 = "bt_boss";
        full.CreatureID32 = 12, full.Number32 = 1, full.CreatureID33 = 13, full.Number33 = 1;
        // The fourth slot has its own count, physique and behaviour, so a mix-up with the
        // neighbouring columns would show.
        full.CreatureID34 = 14, full.Number34 = 9, full.PhysiqueIndex34 = 2, full.BtName34 = "bt_ranged";
        assets.Write(std::vector<RoomData>{gap, full});
        assets.Write(std::vector<ModifyExcelData>{}); // every lookup asks the overrides first
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    // The destructor resets the roots after each test, so they are set again here. Whichever test
    // runs first then loads the tables from this folder.
    RoomTablesTest() { host::Resources::SetRoots({root->Path()}); }
    // Both the module registry and the resource roots are process-wide and would otherwise leak
    // into the next test.
    ~RoomTablesTest() override {
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
    }
    static inline nurotest::TempDir *root = nullptr;
};

TEST_F(RoomTablesTest, AnEmptySlotEndsItsWaveAndAnEmptyFirstSlotEndsTheWaves) {
    auto waves = DataExtensionInGame::GetRoomCreatures(1);
    ASSERT_EQ(waves.size(), 1u) << "wave 2 starts with an empty slot, so wave 3 is never read";
    ASSERT_EQ(waves[0].size(), 1u) << "slots 3 and 4 follow the empty slot 2";
    const auto &[creature, count] = waves[0][0];
    EXPECT_EQ(creature.creatureID, 1001);
    EXPECT_EQ(creature.physiqueIndex, 3);
    EXPECT_EQ(creature.lv, 4);
    EXPECT_EQ(creature.btname, "bt_melee");
    EXPECT_EQ(count, 2);
}

TEST_F(RoomTablesTest, EveryWaveAndSlotInTableOrder) {
    auto waves = DataExtensionInGame::GetRoomCreatures(2);
    ASSERT_EQ(waves.size(), 3u);
    // Reduced to id and count pairs, so the whole nesting and its order can be compared in one
    // step.
    std::vector<std::vector<std::pair<int, int>>> got;
    for (const auto &wave : waves) {
        got.emplace_back();
        for (const auto &[creature, count] : wave)
            got.back().emplace_back(creature.creatureID, count);
    }
    EXPECT_EQ(got, (std::vector<std::vector<std::pair<int, int>>>{
                       {{1001, 1}}, {{1002, 2}, {1003, 3}}, {{11, 1}, {12, 1}, {13, 1}, {14, 9}}}));
    // Indexes count from zero while the columns count from one: waves[2][0] is slot 31 and
    // waves[2][3] is slot 34.
    EXPECT_EQ(waves[2][0].first.lv, 7);
    EXPECT_EQ(waves[2][0].first.btname, "bt_boss");
    EXPECT_EQ(waves[2][3].first.physiqueIndex, 2);
    EXPECT_EQ(waves[2][3].first.btname, "bt_ranged");
    // An unknown room gives an empty list, not an exception.
    EXPECT_TRUE(DataExtensionInGame::GetRoomCreatures(99).empty());
}

TEST(RoomType, TheNineKindsInDeclarationOrder) {
    const auto &info = host::reflect::EnumOf<RoomType>();
    std::vector<std::string> names;
    for (const auto &e : info.entries) {
        // The name is added after this check, so names.size() is the position of the current
        // entry: None must be 0, Start 1 and Final 8.
        EXPECT_EQ(e.value, static_cast<int64_t>(names.size())) << e.name;
        names.push_back(e.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"None", "Start", "Little", "Big", "Hecheng", "Box", "Boss", "SuperBoss",
                                               "Final"}));
    // Pins the storage size, which the names and values alone would not reveal.
    EXPECT_EQ(sizeof(RoomType), 4u);
}

} // namespace
