/*
 * Checks the rules laid over the loaded tables: overrides from ModifyExcelData, the day rotation
 * and random pools in ToolsInGame, and the physique assembled from a level row. The suite writes
 * its tables once, and the loaded rows are shared by all the tests. Overrides are applied by
 * ModifyExcelModule, which lives in the module registry, so TearDown destroys the registry to
 * bring the next test back to the plain rows. The numbers in each SetModifyList call are IDs of
 * the override rows written in SetUpTestSuite.
 */
#include "base/registry/RootModule.h"
#include "core/time/DayModule.h"
#include "core/time/DeviceClock.h"
#include "core/tools/ToolsInGame.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/framework/ModifyExcelModule.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/creatures/PhysiqueData.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/creatures/TowerEnimyGroupData.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/stages/TowerDayData.h"
#include "tables/rows/texts/SoundData.h"

#include <gtest/gtest.h>
#include <set>

using namespace NuroGame;

namespace {

// Builds one override row. The value is always passed as text, whatever the type of the target
// field, which is how "many" can be offered to a numeric field.
ModifyExcelData Modify(int id, std::string table, int key, std::string field, std::string value, int index = 0) {
    ModifyExcelData m;
    m.ID = id;
    m.Data = std::move(table);
    m.Key = Xint(key);
    m.Name = std::move(field);
    m.ArrayIndex = Xint(index);
    m.Value = std::move(value);
    return m;
}

using nurotest::Ints;

class TableRulesTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        std::vector<FireData> fires(2);
        fires[0].ID = 7;
        fires[0].BulletID = Xint(3);
        // Four elements let the overrides hit indexes 0 and 2, leave index 1 as a control, and
        // overshoot with index 10.
        fires[0].StrategyArray = {Xfloat(1), Xfloat(2), Xfloat(3), Xfloat(4)};
        fires[0].BodyAction = "attack";
        fires[1].ID = 8;
        fires[1].BulletID = Xint(4);
        assets.Write(fires);
        std::vector<SoundData> sounds(1);
        // The text key "7" has the same digits as the numeric key in override 6, so only the kind
        // of key keeps that override from matching.
        sounds[0].key = "7";
        sounds[0].channel = Xint(1);
        assets.Write(sounds);
        assets.Write(std::vector<A_GenusData>(1));
        // Rows 1 to 5 are valid. Row 6 aims at a text-keyed table and row 7 at a field type that
        // cannot be overridden. Rows 8 to 12 each have one fault: an index past the end, a value
        // that is no number, an unknown field, an unknown table and an absent row.
        assets.Write(std::vector<ModifyExcelData>{
            Modify(1, "FireData", 7, "BulletID", "12"),
            Modify(2, "FireData", 7, "StrategyArray", "9.5", 0),
            Modify(3, "FireData", 7, "StrategyArray", "-2", 2),
            Modify(4, "FireData", 7, "BulletID", "13"),
            Modify(5, "FireData", 7, "BodyAction", "cast"),
            Modify(6, "SoundData", 7, "channel", "5"),
            Modify(7, "FireData", 7, "ID", "99"),
            Modify(8, "FireData", 7, "StrategyArray", "1", 10),
            Modify(9, "FireData", 7, "BulletID", "many"),
            Modify(10, "FireData", 7, "NoSuchField", "1"),
            Modify(11, "NoSuchTable", 7, "BulletID", "1"),
            Modify(12, "FireData", 70, "BulletID", "1"),
        });

        // Three rows make a rotation of three, with indexes 0 to 2.
        std::vector<TowerDayData> days(3);
        for (int i = 0; i < 3; ++i)
            days[i].Index = i;
        assets.Write(days);
        std::vector<TowerEnimyGroupData> groups(1);
        groups[0].Index = 30000;
        // The last element is itself the id of a pool below. The day rule must return 10005 as it
        // stands and not go on to draw from that pool.
        groups[0].RandomCreatureGroupIDArray = Ints({101, 102, 10005});
        assets.Write(groups);
        std::vector<ZZZ_RandomCreatureID> pools(2);
        pools[0].randomCreatureID = 10001;
        // A zero ends the candidates: 5 and 8 can be drawn, while 9 behind the zero cannot. The
        // second pool starts with zero and so has no candidate.
        pools[0].creatureIDArray = Ints({5, 8, 0, 9});
        pools[1].randomCreatureID = 10005;
        pools[1].creatureIDArray = Ints({0, 4});
        assets.Write(pools);
        // Each array has two elements, so physique index 1 is the last valid one and 2 is out of
        // range.
        std::vector<PhysiqueLevelData> levels(1);
        levels[0].Lv = 5;
        levels[0].Exp = Xint(500);
        levels[0].Atk = Ints({10, 11});
        levels[0].Hp = Ints({20, 21});
        levels[0].Speed = Ints({30, 31});
        levels[0].KillExp = Ints({40, 41});
        levels[0].KillTalentExp = Ints({50, 51});
        assets.Write(levels);
        assets.Use();
    }
    static void TearDownTestSuite() {
        host::Resources::ResetRoots();
        delete root;
    }
    void TearDown() override { RootModule::DestroyInstance(); }
    static inline nurotest::TempDir *root = nullptr;
};

TEST_F(TableRulesTest, OverridesPatchCopiesThatStandForEveryCaller) {
    // Taken before any override is set, so the pointers can later show whether a lookup returns
    // the loaded row or a copy.
    auto loaded7 = FireData::GetData(7);
    auto loaded8 = FireData::GetData(8);
    ASSERT_TRUE(loaded7 && loaded8);
    ModifyExcelModule::Instance()->SetModifyList({1, 2, 3, 4, 5});
    auto patched = FireData::GetData(7);
    ASSERT_NE(patched.get(), loaded7.get());
    EXPECT_EQ(patched->BulletID.Value(), 13); // the later of two overrides of one field wins
    ASSERT_EQ(patched->StrategyArray.size(), 4u);
    EXPECT_FLOAT_EQ(patched->StrategyArray[0].Value(), 9.5f);
    EXPECT_FLOAT_EQ(patched->StrategyArray[1].Value(), 2.f);
    EXPECT_FLOAT_EQ(patched->StrategyArray[2].Value(), -2.f);
    EXPECT_EQ(patched->BodyAction, "cast");
    // The patched copy is made once per list and shared by later lookups, like a loaded row.
    EXPECT_EQ(FireData::GetData(7).get(), patched.get());
    // The loaded rows stay as they were, and listings ignore overrides.
    EXPECT_EQ(loaded7->BulletID.Value(), 3);
    EXPECT_FLOAT_EQ(loaded7->StrategyArray[0].Value(), 1.f);
    // No override names row 8, so its lookup still returns the loaded object itself.
    EXPECT_EQ(FireData::GetData(8).get(), loaded8.get());
    EXPECT_EQ(FireData::GetKeys(), (std::vector<int>{7, 8}));

    // A second call starts again from the loaded rows: nothing accumulates.
    ModifyExcelModule::Instance()->SetModifyList({2});
    // Only StrategyArray[0] is overridden now: BulletID falls back from 13 to 3 and BodyAction
    // from "cast" to "attack".
    auto again = FireData::GetData(7);
    EXPECT_EQ(again->BulletID.Value(), 3);
    EXPECT_FLOAT_EQ(again->StrategyArray[0].Value(), 9.5f);
    EXPECT_EQ(again->BodyAction, "attack");
    ModifyExcelModule::Instance()->SetModifyList({});
    // With an empty list the lookup returns the loaded row itself, not an equal copy.
    EXPECT_EQ(FireData::GetData(7).get(), loaded7.get());
}

TEST_F(TableRulesTest, OverridesGoWithTheRegistry) {
    auto loaded = FireData::GetData(7);
    ModifyExcelModule::Instance()->SetModifyList({1});
    EXPECT_EQ(FireData::GetData(7)->BulletID.Value(), 12);
    // Destroying the registry takes the module and its patched copies along; the loaded table
    // stays.
    RootModule::DestroyInstance();
    EXPECT_EQ(FireData::GetData(7).get(), loaded.get());
}

TEST_F(TableRulesTest, TextKeyedTablesNeverShowOverrides) {
    auto sound = SoundData::GetData("7");
    ASSERT_TRUE(sound);
    // The override is refused with an exception instead of being passed over in silence.
    EXPECT_THROW(ModifyExcelModule::Instance()->SetModifyList({6}), std::runtime_error);
    EXPECT_EQ(SoundData::GetData("7").get(), sound.get());
    EXPECT_EQ(sound->channel.Value(), 1);
}

TEST_F(TableRulesTest, UnsupportedFieldTypeIsLoggedAndCleared) {
    // The unsupported row comes first, so the 12 from row 1 shows that the list was carried on.
    // The copy is still found under key 7 although its ID field now reads 0.
    ModifyExcelModule::Instance()->SetModifyList({7, 1});
    EXPECT_TRUE(log.HasError("FireData.ID不支持的类型"));
    auto patched = FireData::GetData(7);
    EXPECT_EQ(patched->ID, 0);
    EXPECT_EQ(patched->BulletID.Value(), 12); // the call went on
}

TEST_F(TableRulesTest, BadOverrideRowsStopTheCallAfterTheOnesBefore) {
    // Row 1 sets BulletID to 12 and row 4 would set it to 13. Reading 12 after the throw proves
    // that the rows before the bad one hold and those after it were not reached. ID 404 has no
    // override row at all.
    for (int bad : {8, 9, 10, 11, 12, 404}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ModifyExcelModule::Instance()->SetModifyList({1, bad, 4}), std::runtime_error);
        EXPECT_EQ(FireData::GetData(7)->BulletID.Value(), 12);
    }
    EXPECT_TRUE(log.HasError("在表格 FireData中没有找到ID70"));
    EXPECT_TRUE(log.HasError("在表格 ModifyExcelData中没有找到ID404"));
}

TEST_F(TableRulesTest, DayIndexAndDayRule) {
    // The rotation follows the day module's server day: day 1 begins at 2014-10-25 16:00 UTC (zone 8).
    const int64_t dayOne = host::DateTime(2014, 10, 25, 16, 0, 0, 0, host::DateTimeKind::Utc).ToUnixSeconds();
    // With three rows the index matches the day modulo three: 6 gives 0, 7 gives 1 and 8 gives 2.
    for (auto [day, index] : {std::pair{6, 0}, {7, 1}, {8, 2}}) {
        // Pins the clock one hour into the day, in milliseconds. Day 6 is five whole days (5 *
        // 86400 s) plus 3600 s after the start of day 1.
        DeviceClock::Pin((dayOne + (day - 1) * int64_t{86400} + 3600) * 1000);
        ASSERT_EQ(DayModule::Instance()->Days(), day);
        EXPECT_EQ(ToolsInGame::DayIndex(), index) << "day " << day;
    }
    DeviceClock::Unpin();
    // 29999 and 60000 lie outside the ids the day rule replaces and come back unchanged; 30000 is
    // looked up, and the second argument picks the element from zero.
    EXPECT_EQ(ToolsInGame::TestCreatureIDDay(29999, 2), 29999);
    EXPECT_EQ(ToolsInGame::TestCreatureIDDay(60000, 2), 60000);
    EXPECT_EQ(ToolsInGame::TestCreatureIDDay(30000, 1), 102);
    EXPECT_EQ(ToolsInGame::TestCreatureIDDay(30000, 2), 10005);
    EXPECT_EQ(ToolsInGame::GetStarPhysicsID(3, 2), 302);
}

TEST_F(TableRulesTest, PoolRuleDrawsOnlyLeadingCandidates) {
    // An id without the pool rule comes back unchanged and logs no miss, unlike 10002 below.
    EXPECT_EQ(ToolsInGame::TestCreatureIDRandom(10000), 10000);
    std::set<int> seen;
    // With two candidates drawn evenly, 200 draws leave practically no chance of missing one, so
    // the set can be compared exactly.
    for (int i = 0; i < 200; ++i)
        seen.insert(ToolsInGame::TestCreatureIDRandom(10001));
    EXPECT_EQ(seen, (std::set<int>{5, 8}));
    // No candidate: the first element as it stands.
    EXPECT_EQ(ToolsInGame::TestCreatureIDRandom(10005), 0);
    // An id with no pool row also gives 0, but this time with a logged miss.
    EXPECT_EQ(ToolsInGame::TestCreatureIDRandom(10002), 0);
    EXPECT_TRUE(log.HasError("在表格 ZZZ_RandomCreatureID中没有找到ID10002"));
}

TEST_F(TableRulesTest, PhysiqueTakesOneElementOfEachArray) {
    // Index 1 takes the second element of each array (Atk 11 out of 10, 11), while Exp is a single
    // value and is the same for either index.
    auto p = PhysiqueData::GetData(1, 5);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Atk, 11);
    EXPECT_EQ(p->Hp, 21);
    EXPECT_EQ(p->Speed, 31);
    EXPECT_EQ(p->KilledExp, 41);
    EXPECT_EQ(p->KilledTalentExp, 51);
    EXPECT_EQ(p->Exp, 500);
    // The result is assembled anew for each call, so unlike a table row it has no lasting
    // identity.
    EXPECT_NE(PhysiqueData::GetData(1, 5).get(), p.get());
    // Both failures give null: index 2 is past the two elements, and level 6 has no row.
    EXPECT_EQ(PhysiqueData::GetData(2, 5), nullptr);
    EXPECT_EQ(PhysiqueData::GetData(0, 6), nullptr);
}

} // namespace
