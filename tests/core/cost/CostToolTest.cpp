#include "core/cost/CostTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/scene/Resources.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/economy/ItemData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/windows/ColorData.h"

#include <fstream>

using namespace NuroGame;

namespace {

// CostArray from (item type, amount) pairs.
A_CostData Cost(int id, std::initializer_list<std::pair<int, int>> entries) {
    A_CostData row;
    row.CostID = id;
    row.CostArray.assign(15, Xint(0));
    for (auto [type, amount] : entries)
        row.CostArray[static_cast<size_t>(type)] = Xint(amount);
    return row;
}

using nurotest::WriteTable;

class CostToolTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        WriteTable(root->Path(), "A_CostData",
                   A_CostData::Encode({
                       Cost(1, {}),                  // all zeros
                       Cost(2, {{1, 100}, {11, 2}}), // gold and dice
                       Cost(3, {{0, 50}, {1, 100}}), // diamonds and gold
                       Cost(4, {{1, 100}, {7, 3}}),  // gold and crystal 2
                       Cost(5, {{4, 3}, {10, 5}}),   // 3 videos watched and 5 PP
                       Cost(6, {{14, 40}, {9, 2}}),  // talent experience and red stones
                       Cost(7, {{5, 1}, {6, 1}, {7, 1}, {8, 1}, {12, 4}, {13, 1}}),
                       Cost(8, {{3, 9}, {1, -5}}), // a type prices cannot hold; a negative entry
                   }));
        std::vector<ItemData> items;
        for (int type : {0, 1, 3, 11}) {
            ItemData item;
            item.typeID = type;
            item.TextIcon = "<i" + std::to_string(type) + ">";
            items.push_back(item);
        }
        WriteTable(root->Path(), "ItemData", ItemData::Encode(items));
        ColorData red;
        red.colorID = Tools::NOT_COLOR;
        red.ColorSerialNumber = "FFFF0000";
        red.ColorTextCode = "<color=#FF0000FF>{0}</color>";
        WriteTable(root->Path(), "ColorData", ColorData::Encode({red}));
        WriteTable(root->Path(), "ModifyExcelData", ModifyExcelData::Encode({}));
        // The profile's starting hero.
        Configuration settings;
        settings.ConfigureID = 2;
        settings.FirstHero = Xint(6001);
        WriteTable(root->Path(), "Configuration", Configuration::Encode({settings}));
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    CostToolTest() {
        host::Resources::SetRoots({root->Path()});
        data = DataModule::Instance();
    }
    ~CostToolTest() override {
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
    }
    void Give(int diamonds, int gold) {
        data->ChangeDiamond(diamonds - data->Diamond(), CostTool::Reason::GM);
        data->ChangeGold(gold - data->Gold(), CostTool::Reason::GM);
    }
    static inline nurotest::TempDir *root = nullptr;
    DataModule *data = nullptr;
};

TEST_F(CostToolTest, ConvertKeepsPositiveEntriesInAscendingType) {
    auto map = CostTool::CostConvert(8);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first, 3);
    EXPECT_EQ(map.begin()->second, 9);
    auto seven = CostTool::CostConvert(7);
    std::vector<int> types;
    for (auto &[t, a] : seven)
        types.push_back(t);
    EXPECT_EQ(types, (std::vector<int>{5, 6, 7, 8, 12, 13}));
    EXPECT_TRUE(CostTool::CostConvert(0).empty());
    EXPECT_TRUE(CostTool::CostConvert(-3).empty());
    EXPECT_TRUE(CostTool::CostConvert(99).empty()); // logged by the table as a miss
    EXPECT_TRUE(log.HasError("A_CostData"));
}

TEST_F(CostToolTest, TextShowsIconsAndColoursOnlyWhatThePlayerLacks) {
    Give(0, 500);
    data->SetDice(1);
    EXPECT_EQ(CostTool::CostString(2), "<i1>100<i11><color=#FF0000FF>2</color>");
    data->SetDice(2);
    // Affordable: no colour formatting at all.
    EXPECT_EQ(CostTool::CostString(2), "<i1>100<i11>2");
    EXPECT_EQ(CostTool::CostString(1), "");
    EXPECT_EQ(CostTool::CostString(0), "");
    log.Clear();
    // A type prices cannot hold shows its icon, no amount, and is logged.
    EXPECT_EQ(CostTool::CostString(8), "<i3>");
    EXPECT_TRUE(log.HasError("CostType 未定义"));
}

TEST_F(CostToolTest, TipIsTheFirstShortTypeInAscendingOrder) {
    struct Case {
        int costId;
        int diamonds, gold;
        bool affordable;
        std::string tip;
    };
    const Case cases[] = {
        {3, 0, 0, false, "no_diamond"}, // both short: diamonds come first
        {3, 50, 0, false, "no_gold"},
        {3, 50, 100, true, ""},
        {4, 0, 0, false, "no_gold"}, // gold short and crystal 2 short
        {4, 0, 100, false, "no_crystal"},
        {1, 0, 0, true, ""}, // an all-zero price is affordable
        {8, 0, 0, true, ""}, // a type without a player value passes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.costId);
        Give(c.diamonds, c.gold);
        std::string tip = "unchanged";
        EXPECT_EQ(CostTool::CostCanAfford(c.costId, tip), c.affordable);
        EXPECT_EQ(tip, c.tip);
    }
    // No price: not affordable, and the caller's tip is left alone.
    std::string tip = "mine";
    EXPECT_FALSE(CostTool::CostCanAfford(0, tip));
    EXPECT_EQ(tip, "mine");
}

// A cost id without a row must not read as a free price: the purchase is refused and the miss logged.
TEST_F(CostToolTest, ACostIdWithoutARowIsNeverAffordable) {
    Give(1000, 1000);
    std::string tip = "left over";
    log.Clear();
    EXPECT_FALSE(CostTool::CostCanAfford(99, tip));
    EXPECT_EQ(tip, "");
    EXPECT_TRUE(log.HasError("cost id 99"));
    CostTool::PayCost(99, CostTool::Reason::Sb);
    EXPECT_EQ(data->Diamond(), 1000);
    // An id with a row whose amounts are all zero is free, as the table says.
    EXPECT_TRUE(CostTool::CostCanAfford(1, tip));
}

TEST_F(CostToolTest, PaymentIsAllOrNothing) {
    Give(50, 99);
    CostTool::PayCost(3, CostTool::Reason::Sb);
    EXPECT_TRUE(log.HasError("PayCost支付不起"));
    EXPECT_EQ(data->Diamond(), 50); // the diamonds were not taken though they were enough
    EXPECT_EQ(data->Gold(), 99);

    Give(80, 150);
    CostTool::PayCost(3, CostTool::Reason::Sb);
    EXPECT_EQ(data->Diamond(), 30);
    EXPECT_EQ(data->Gold(), 50);

    for (int i = 0; i < 4; ++i)
        data->SetCrystal(i, 2);
    data->SetStone(10);
    data->SetNoad(1);
    CostTool::PayCost(7, CostTool::Reason::Un);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(data->GetCrystal(i), 1);
    EXPECT_EQ(data->Stone(), 6);
    EXPECT_EQ(data->Noad(), 0);

    // An all-zero price and no price change nothing.
    CostTool::PayCost(1, CostTool::Reason::Un);
    CostTool::PayCost(0, CostTool::Reason::Un);
    EXPECT_EQ(data->Diamond(), 30);
}

TEST_F(CostToolTest, VideosAndTalentExperienceAreCheckedButNotDeducted) {
    data->SetAdNumber(5);
    data->SetPP(7);
    std::string tip;
    EXPECT_TRUE(CostTool::CostCanAfford(5, tip));
    CostTool::PayCost(5, CostTool::Reason::PP);
    EXPECT_EQ(data->AdNumber(), 5);
    EXPECT_EQ(data->PP(), 2);
    data->SetAdNumber(2);
    EXPECT_FALSE(CostTool::CostCanAfford(5, tip));
    EXPECT_EQ(tip, "no_enough_ad");

    // Talent experience is the current hero's.
    data->SetCurrentHero(6002);
    data->SetPlayerTalentExp(6002, 40);
    data->SetPlayerTalentExp(6001, 0);
    data->SetRed(2);
    EXPECT_TRUE(CostTool::CostCanAfford(6, tip));
    CostTool::PayCost(6, CostTool::Reason::HTL);
    EXPECT_EQ(data->GetPlayerTalentExp(6002), 40);
    EXPECT_EQ(data->Red(), 0);
    data->SetCurrentHero(6001);
    data->SetRed(2);
    EXPECT_FALSE(CostTool::CostCanAfford(6, tip));
    EXPECT_EQ(tip, "no_talent_exp");
}

TEST(CostReasonTest, NamesTravelAsTextAndThePPCostIdIsSix) {
    const char *names[] = {"Un", "Rl", "Bh", "GM", "Dr", "Sb", "Sc", "AD",  "Us", "Ul",
                           "Fs", "PP", "Bx", "Mb", "Er", "Ed", "Tw", "MbR", "HTL"};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(CostReasonName(static_cast<CostTool::Reason>(i)), names[i]);
    EXPECT_EQ(CostTool::BuyPPCostID, 6);
}

} // namespace
