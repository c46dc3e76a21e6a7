// The roguelike floor's shop on fixture tables: the offers a floor row gives at a difficulty star, a resumed
// floor finding them again in the profile, and a purchase marking its slot and handing the piece over.
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/items/ItemObj.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/store/KeyValueStore.h"
#include "modes/roguelike/FightShopModule.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/roguelike/Roguelike_TaskFloorData.h"
#include "tables/rows/texts/Configuration.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

// Lays the shop entries flat, three slots to a difficulty star: star s reads the three entries
// from index 3 * (s - 1). With {201, 501, 202, 0, 202, 0}, star 2 reads {0, 202, 0} and so offers
// 202 alone. A 0 or a -1 in a slot means no offer there.
Roguelike_TaskFloorData Floor(int id, std::vector<int> entries) {
    Roguelike_TaskFloorData f;
    f.TaskFloorID = id;
    for (int e : entries)
        f.FightShopEquipArray.push_back(Xint(e));
    return f;
}

// All fixture pieces name cost row 5, so the one price row written during the suite setup serves
// the three of them.
A_EquipData Equip(int id) {
    A_EquipData e;
    e.EquipID = id;
    e.Quality = Xint(1);
    e.FightShopCostID = Xint(5);
    return e;
}

// Floor 301 offers 201, pool 501 (always 203) and 202 at star 1, and only slot 1 (202) at star 2. Floor 302
// offers nothing; floor 303 leaves slot 0 empty at star 1.
class FightShopTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        assets.Write(std::vector<Roguelike_TaskFloorData>{Floor(301, {201, 501, 202, 0, 202, 0}),
                                                          Floor(302, {0, 0, -1, 0, 0, 0}),
                                                          Floor(303, {0, 201, 202, 0, 0, 0})});
        assets.Write(std::vector<A_EquipData>{Equip(201), Equip(202), Equip(203)});
        A_EquipDropGroupData pool;
        pool.EquipDropGroupData = 501;
        pool.EquipArray = {Xint(203)};
        // A single entry at probability 1 leaves the draw no choice, which is what lets the tests
        // expect exact offer lists from a pool.
        pool.ProbobilityArray = {Xfloat(1.0f)};
        assets.Write(std::vector<A_EquipDropGroupData>{pool});
        A_CostData price;
        price.CostID = 5;
        price.CostArray = {Xint(0), Xint(100)};
        assets.Write(std::vector<A_CostData>{price});
        Configuration first;
        first.ConfigureID = 2;
        first.FirstHero = Xint(6001);
        assets.Write(std::vector<Configuration>{first});
        // These four tables are written without rows, so a lookup in them during a test finds
        // nothing to add to the offers or the rewards.
        assets.Write(std::vector<A_AttributeData>{});
        assets.Write(std::vector<DropGroupNormalData>{});
        assets.Write(std::vector<DropGroupSpecialData>{});
        assets.Write(std::vector<ModifyExcelData>{});
        assets.Use();
    }
    static void TearDownTestSuite() {
        // The resource roots are reset before the directory object goes, so they no longer point
        // at it when it is deleted.
        host::Resources::ResetRoots();
        delete root;
    }

    FightShopTest() { host::KeyValueStore::Default().OpenInMemory(); }
    // The registry is destroyed while the store the test used is still open; reopening the store
    // afterwards leaves the next test an empty one.
    ~FightShopTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    // Fetched anew at each use: a module reference kept across ReloadProfile would refer to an
    // object of the destroyed registry.
    FightShopModule &Shop() { return *FightShopModule::Instance(); }
    DataModule &Data() { return *DataModule::Instance(); }
    // No shop and a shop without offers both read as an empty list here; haveFightShop is the call
    // to ask about the shop itself.
    std::vector<int> Offers() { return Shop().equips.value_or(std::vector<int>{}); }

    // The game restarts: the registry goes, and the login brings the profile back from the server.
    void ReloadProfile() {
        // The pairs are copied because Values belongs to the module that the next line destroys.
        // Data() in the loop then reaches a new instance, which gets the same keys back one by
        // one.
        std::vector<std::pair<std::string, std::string>> values(Data().Values().begin(), Data().Values().end());
        RootModule::DestroyInstance();
        for (const auto &[key, value] : values)
            Data().SetData(key, value);
    }

    static inline nurotest::TempDir *root = nullptr;
};

// The cases share one shop module. Slots without an offer are dropped from the list rather than
// kept as zeros, so a position in Offers can differ from the slot in the table row.
TEST_F(FightShopTest, AFloorOffersItsEntriesAtTheCurrentStarInSlotOrder) {
    struct Case {
        int floor, star;
        std::vector<int> offers;
    };
    Data().SetData("levelstarmax", "15");
    for (const Case &c : std::vector<Case>{{301, 1, {201, 203, 202}},
                                           {301, 2, {202}},
                                           {302, 1, {}},
                                           // An empty slot 0 moves slot 1's offer to position 0.
                                           {303, 1, {201, 202}}}) {
        LevelModule::Instance()->SetLevelStar(c.star);
        Shop().LoadData();
        // Drops what the previous case left behind, so the list compared below comes from this
        // case's floor and star.
        Shop().Clear();
        Shop().SetData(c.floor);
        EXPECT_EQ(Offers(), c.offers) << c.floor << " at star " << c.star;
        EXPECT_EQ(Shop().haveFightShop(), !c.offers.empty()) << c.floor;
        EXPECT_EQ(Shop().GetEquipNum(), static_cast<int>(c.offers.size()));
    }
    // The last case left two offers, so position 5 is past the end and reads as 0 instead of
    // failing.
    EXPECT_EQ(Shop().EquipID(5), 0);
}

// The shop is saved before slot 1 is marked, and no second save follows. The mark still survives
// the reload because SetFightShopBought writes it to the profile, apart from the shop's own
// SaveData.
TEST_F(FightShopTest, AResumedFloorFindsItsOffersAndBoughtMarksInTheProfile) {
    LevelModule::Instance()->SetLevelStar(1);
    Shop().LoadData();
    EXPECT_TRUE(Offers().empty());
    Shop().SetData(301);
    Shop().SaveData();
    Data().SetFightShopBought(1, true);
    ReloadProfile();
    Shop().LoadData();
    Shop().SetData(301);
    EXPECT_EQ(Offers(), (std::vector<int>{201, 203, 202}));
    EXPECT_FALSE(Shop().IsBought(0));
    EXPECT_TRUE(Shop().IsBought(1));
    // The run ends: the profile keeps no shop.
    Shop().RemoveData();
    ReloadProfile();
    Shop().LoadData();
    EXPECT_FALSE(Shop().haveFightShop());
    EXPECT_FALSE(Shop().IsBought(1));
}

TEST_F(FightShopTest, APurchaseMarksTheSlotHandsThePieceOverAndTellsTheShop) {
    LevelModule::Instance()->SetLevelStar(1);
    Shop().LoadData();
    Shop().SetData(301);
    std::vector<Args> opened;
    int updates = 0;
    // Serves as an identity, not as a value: its address and the one just past it tell the two
    // handlers of this object apart, and neither is read through.
    static const char key = 0;
    NoticeCall onFrame = NoticeCall::Bind(this, &key, [&opened](NoticeID, Args *args) { opened.push_back(*args); });
    NoticeCall onUpdate = NoticeCall::Bind(this, &key + 1, [&updates](NoticeID, Args *) { ++updates; });
    NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, onFrame);
    NoticeUI::RegisterNotice(NoticeID::FightShopUpdate, onUpdate);
    // 202 is owned already: it comes as its repeat rewards, value 1.
    Data().SetEquipHave(202, true);
    Shop().Bought(2);
    Shop().Bought(0);
    // Both handlers hold references to locals of this test, so they have to be off the bus before
    // the test returns.
    NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, onFrame);
    NoticeUI::UnRegisterNotice(NoticeID::FightShopUpdate, onUpdate);
    EXPECT_TRUE(Shop().IsBought(2));
    EXPECT_TRUE(Shop().IsBought(0));
    EXPECT_FALSE(Shop().IsBought(1));
    EXPECT_EQ(updates, 2);
    ASSERT_GE(opened.size(), 2u);
    struct Want {
        int equip, value;
    };
    std::vector<Want> wants{{202, 1}, {201, 0}};
    std::vector<Args> reveals;
    // Other windows may be announced on the same notice, so the reveal windows are picked out by
    // the id in argument 0. Their order is the order of purchase: position 2 (202) first, then
    // position 0 (201).
    for (const Args &a : opened)
        if (ArgsTool::Get<int>(&const_cast<Args &>(a), 0, 0) == Tools::FRAME_ID_NEW_BOX_FRAME)
            reveals.push_back(a);
    ASSERT_EQ(reveals.size(), wants.size());
    for (size_t i = 0; i < wants.size(); ++i) {
        EXPECT_EQ(ArgsTool::Get<int>(&reveals[i], 1, 0), 9);
        // Argument 2 has to hold exactly an ItemObjList, as any_cast throws on another type.
        auto list = std::any_cast<ItemObjList>(reveals[i][2]);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->itemType, Item::Equip);
        EXPECT_EQ(list[0]->itemID, wants[i].equip);
        EXPECT_EQ(list[0]->itemValue, wants[i].value);
    }
    // The piece that was new is owned now.
    EXPECT_TRUE(Data().GetEquipHave(201));
}

} // namespace
