/*
 * Drives the row classes' static lookups against small fixture tables and checks hits, misses, key
 * order, failed loads and reading ahead. SetUpTestSuite writes the assets into one temporary root
 * and points host::Resources at it, and the tests then work on tables that stay loaded for the
 * rest of the process. A failed load throws only once, so the failed-load and read-ahead tests
 * each use tables that no other test here touches. Misses and load faults are checked through the
 * log that the base fixture captures.
 */
#include "host/scene/Ahead.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/framework/TableRegistry.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/texts/ActionData.h"
#include "tables/rows/texts/AnimData.h"
#include "tables/rows/texts/FrameData.h"
#include "tables/rows/texts/SubtitleData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/windows/ColorData.h"
#include "tables/rows/windows/StyleData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

// One process may run every case, and tables load once per process, so each case owns its tables.
class TableReaderTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        std::vector<CreatureData> creatures(3);
        // Deliberately unsorted, so that a listing in stored order (5, 1, 3) differs from a sorted
        // one. CreatureType is ten times the id, which gives row 3 the value 30.
        int ids[] = {5, 1, 3};
        for (int i = 0; i < 3; ++i) {
            creatures[i].creatureID = ids[i];
            creatures[i].Name = "creature" + std::to_string(ids[i]);
            creatures[i].CreatureType = Xint(ids[i] * 10);
            creatures[i].BodyScale = Xfloat(1.5f);
            // The trailing zero is a real element: the tests expect two elements and the text
            // "7,0".
            creatures[i].SkillArray = {Xint(7), Xint(0)};
        }
        assets.Write(creatures);

        // 1.5 and 0.25 have exact binary float forms, so a lookup by equality cannot miss through
        // rounding.
        std::vector<SubtitleData> lines(2);
        lines[0].timestart = 1.5f;
        lines[0].subtitle = "第二句";
        lines[1].timestart = 0.25f;
        lines[1].subtitle = "first";
        assets.Write(lines);

        std::vector<DropData> drops(1);
        drops[0].DropKey = "LOW12";
        drops[0].Level = Xint(12);
        assets.Write(drops);

        // DescShort stays unset, and the dictionary must list it all the same.
        std::vector<A_GenusData> genus(1);
        genus[0].GenusID = 4;
        genus[0].Desc = "desc";
        genus[0].Style = A_GenusData::StyleEnum::AttachBuff;
        assets.Write(genus);

        // A table with zero rows is a valid asset that loads and then misses, unlike a table
        // without an asset, which throws on first use.
        assets.Write(std::vector<AnimData>{});
        assets.Write(std::vector<ModifyExcelData>{});
        assets.WriteBytes("FrameData", "not a stream");
        // WeaponData is written as another table's rows: the root has the wrong row class.
        assets.WriteBytes("WeaponData", AnimData::Encode({[] {
                              AnimData a;
                              a.key = 1;
                              return a;
                          }()}));
        std::vector<ColorData> colours(1);
        colours[0].colorID = 2;
        colours[0].Name = "read ahead";
        assets.Write(colours);
        // A second damaged table for the read-ahead test, because the one throw of FrameData is
        // used up by the failed-load test.
        assets.WriteBytes("StyleData", "not a stream");
        // ActionData and BuffData were not written above, so under this root they are the missing
        // assets.
        assets.Use();
    }
    static void TearDownTestSuite() {
        host::Resources::ResetRoots();
        delete root;
    }
    // Kept for the whole suite, since the read-ahead test writes into the same folder again.
    static inline nurotest::TempDir *root = nullptr;
};

TEST_F(TableReaderTest, LooksUpRowsSharedAndInStoredOrder) {
    auto row = CreatureData::GetData(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Name, "creature3");
    EXPECT_EQ(row->CreatureType.Value(), 30);
    EXPECT_FLOAT_EQ(row->BodyScale.Value(), 1.5f);
    ASSERT_EQ(row->SkillArray.size(), 2u);
    EXPECT_EQ(row->SkillArray[0].Value(), 7);
    // Two lookups of one key return the same object, not equal copies.
    EXPECT_EQ(CreatureData::GetData(3).get(), row.get());

    auto keys = CreatureData::GetKeys();
    EXPECT_EQ(keys, (std::vector<int>{5, 1, 3}));
    // Clearing the caller's list must leave the table's own order untouched.
    keys.clear();
    EXPECT_EQ(CreatureData::GetKeys(), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(CreatureData::GetNum(), 3);
    EXPECT_FALSE(log.HasError("在表格"));
}

TEST_F(TableReaderTest, MissLogsTheTableAndKeyAndKeepsTheTable) {
    EXPECT_EQ(CreatureData::GetData(0), nullptr);
    EXPECT_TRUE(log.HasError("在表格 CreatureData中没有找到ID0"));
    // The miss above must not unload or spoil the table for later keys.
    EXPECT_TRUE(CreatureData::GetData(5));
}

TEST_F(TableReaderTest, FloatKeysMatchOnlyTheExactValue) {
    ASSERT_TRUE(SubtitleData::GetData(1.5f));
    EXPECT_EQ(SubtitleData::GetData(1.5f)->subtitle, "第二句");
    EXPECT_EQ(SubtitleData::GetKeys(), (std::vector<float>{1.5f, 0.25f}));
    // 1.25 lies between the two stored keys, so a nearest-value match would return a row here.
    EXPECT_EQ(SubtitleData::GetData(1.25f), nullptr);
    EXPECT_TRUE(log.HasError("在表格 SubtitleData中没有找到ID1.25"));
}

TEST_F(TableReaderTest, TextKeysMatchCharacterByCharacter) {
    ASSERT_TRUE(DropData::GetData("LOW12"));
    EXPECT_EQ(DropData::GetData("LOW12")->Level.Value(), 12);
    EXPECT_EQ(DropData::GetData("low12"), nullptr);
    EXPECT_TRUE(log.HasError("在表格 DropData中没有找到IDlow12"));
}

// The dictionary holds each field as text: integers in decimal, an enum by its name, an array
// joined with commas. For creature 5 the CreatureType is 5 * 10, so its text is "50".
TEST_F(TableReaderTest, DictionaryListsFieldsInDeclaredOrder) {
    auto fields = A_GenusData::GetDictionary(4);
    std::vector<std::string> names;
    for (const auto &[name, value] : fields)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"GenusID", "Desc", "DescShort", "Style"}));
    EXPECT_EQ(fields["GenusID"], "4");
    EXPECT_EQ(fields["Style"], "AttachBuff");
    EXPECT_EQ(A_GenusData::GetData(4)->Style, A_GenusData::StyleEnum::AttachBuff);

    auto creature = CreatureData::GetDictionary(5);
    EXPECT_EQ(creature["CreatureType"], "50");
    EXPECT_EQ(creature["BodyScale"], "1.5");
    EXPECT_EQ(creature["SkillArray"], "7,0");
}

TEST_F(TableReaderTest, EmptyAssetMissesEverything) {
    EXPECT_EQ(AnimData::GetNum(), 0);
    EXPECT_TRUE(AnimData::GetKeys().empty());
    EXPECT_EQ(AnimData::GetData(1), nullptr);
}

// The three failures come in through three different calls, GetData, GetNum and GetKeys, and each
// throws on its table's first use. From then on the table behaves like one with zero rows.
TEST_F(TableReaderTest, FailedLoadsFailTheirFirstCallerOnceAndStayEmpty) {
    // Missing asset, a stream that does not read, and a stream of another table's rows.
    EXPECT_THROW(ActionData::GetData(1), TableLoadError);
    EXPECT_THROW(FrameData::GetNum(), TableLoadError);
    EXPECT_THROW(WeaponData::GetKeys(), TableLoadError);
    EXPECT_TRUE(log.HasError("data/ActionData"));
    // Emptied so that the later check for "data/ActionData" can only see what the second call
    // logs.
    log.Clear();
    EXPECT_EQ(ActionData::GetData(1), nullptr);
    EXPECT_TRUE(log.HasError("在表格 ActionData中没有找到ID1"));
    EXPECT_FALSE(log.HasError("data/ActionData")); // no second load
    EXPECT_EQ(FrameData::GetNum(), 0);
    EXPECT_TRUE(WeaponData::GetKeys().empty());
}

// Reading ahead reads what the first use would have read; what is wrong with an asset is left for the first use
// to report, as if nothing had been read ahead.
TEST_F(TableReaderTest, ReadingAheadIsTheFirstReadAndLeavesFaultsToTheFirstUse) {
    const TableInfo *colours = TableRegistry::Find("ColorData");
    ASSERT_TRUE(colours && colours->readAhead);
    // Starts from an empty queue, otherwise work left from elsewhere would upset the counts below.
    host::Ahead::Clear();
    TableRegistry::ReadAllAhead();
    EXPECT_EQ(host::Ahead::Queued(), TableRegistry::All().size());
    TableRegistry::ReadAllAhead();
    EXPECT_EQ(host::Ahead::Queued(), TableRegistry::All().size()) << "each table queued once";
    // Drains the queue, so that each asset has been read before the one for ColorData is
    // overwritten.
    while (host::Ahead::Queued() > 0)
        host::Ahead::Run(nullptr);
    EXPECT_TRUE(log.errors.empty()) << "missing and damaged assets say nothing ahead";

    // Read once: the asset written over afterwards is not read again.
    nurotest::TableAssets later(root->Path());
    // The new asset has no rows, so if the first use went back to disk, key 2 would be missing.
    later.Write(std::vector<ColorData>{});
    ASSERT_TRUE(ColorData::GetData(2));
    EXPECT_EQ(ColorData::GetData(2)->Name, "read ahead");
    EXPECT_TRUE(ColorData::Contains(2));
    EXPECT_FALSE(ColorData::Contains(3));
    EXPECT_TRUE(log.errors.empty()) << "Contains says nothing of a missing key";

    // Reading ahead must not use up the one throw: the missing BuffData and the damaged StyleData
    // still fail their first caller.
    EXPECT_THROW(BuffData::GetNum(), TableLoadError);
    EXPECT_TRUE(log.HasError("data/BuffData"));
    EXPECT_THROW(StyleData::GetNum(), TableLoadError);
    EXPECT_TRUE(log.HasError("data/StyleData"));
}

// The call leaves nothing at the given path, and the table still has its single row afterwards.
TEST_F(TableReaderTest, SaveToFileOnlyLoads) {
    std::filesystem::path out = dataDir.Path() / "dump";
    DropData::SaveToFile(out.string());
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(DropData::GetNum(), 1);
}

} // namespace
