// Scrolls on fixture tables: the drop substitution down the default chain, charging, a scroll item's push,
// the push offer of the home city, and the start-up check and repair of the profile values.
#include "gear/scrolls/ScrollModule.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "host/codec/Random.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/AnalyticsModule.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

Roguelike_ScrollData Scroll(int id, int energyMaterial, int unlockMaterial, int startShow, int fullEnergy,
                            float push = 0.0f) {
    Roguelike_ScrollData s;
    s.Push = Xfloat(push);
    s.ScrollID = id;
    s.EnergyMaterialID = Xint(energyMaterial);
    s.UnlockMaterialID = Xint(unlockMaterial);
    s.StartShow = Xint(startShow);
    s.FullEnergy = Xint(fullEnergy);
    return s;
}

Roguelike_DefaultMaterial Fallback(int material, int fallback) {
    Roguelike_DefaultMaterial d;
    d.MaterialID = material;
    d.DefaultMaterialID = Xint(fallback);
    return d;
}

// Scrolls 1, 2 and 3 are charged by materials 11, 12 and 13 and unlock 21, 22 and 23. Until then 21 drops as
// 22 and 22 as 23; 23 has no fallback. 24 falls back to 23 but no scroll unlocks it, and 25 and 26 fall back
// to each other: both are table faults the start-up check reports.
class ScrollTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        assets.Write(std::vector<Roguelike_ScrollData>{Scroll(1, 11, 21, 2, 10, 0.3f), Scroll(2, 12, 22, 0, 5, 0.99f),
                                                       Scroll(3, 13, 23, 3, 3)});
        assets.Write(std::vector<Roguelike_DefaultMaterial>{Fallback(21, 22), Fallback(22, 23), Fallback(24, 23),
                                                            Fallback(25, 26), Fallback(26, 25)});
        assets.Write(std::vector<ModifyExcelData>{});
        assets.Use();
    }
    static void TearDownTestSuite() {
        host::Resources::ResetRoots();
        delete root;
    }

    ScrollTest() {
        host::KeyValueStore::Default().OpenInMemory();
        static const char key = 0;
        updates = NoticeCall::Bind(this, &key, [this](NoticeID, Args *args) {
            updated.push_back(args && !args->empty() ? std::any_cast<int>((*args)[0]) : 0);
        });
        NoticeUI::RegisterNotice(NoticeID::UPDATE_SCROLL, updates);
    }
    ~ScrollTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::UPDATE_SCROLL, updates);
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        AnalyticsFacade::Clear();
    }

    DataModule &Data() { return *DataModule::Instance(); }
    ScrollModule &Scrolls() { return *ScrollModule::Instance(); }

    static inline nurotest::TempDir *root = nullptr;
    NoticeCall updates;
    std::vector<int> updated;
};

TEST_F(ScrollTest, ARolledMaterialFallsDownTheChainUntilTheScrollThatUnlocksItIsPushed) {
    ScrollModule &scrolls = Scrolls();
    struct Case {
        int rolled, drops;
    };
    // Nothing pushed: all the way down; a material without a fallback and one nobody knows stay as they are.
    for (Case c : std::vector<Case>{{21, 23}, {22, 23}, {23, 23}, {11, 11}, {99, 99}, {24, 23}})
        EXPECT_EQ(scrolls.GetFinalMaterialID(c.rolled), c.drops) << c.rolled;
    // The scroll unlocking 22 pushed: 21 stops there.
    scrolls.GetScrollPushed(2);
    for (Case c : std::vector<Case>{{21, 22}, {22, 22}})
        EXPECT_EQ(scrolls.GetFinalMaterialID(c.rolled), c.drops) << c.rolled;
    scrolls.GetScrollPushed(1);
    EXPECT_EQ(scrolls.GetFinalMaterialID(21), 21);
    // A chain that returns to itself ends with a log line instead of hanging the drop.
    log.Clear();
    int drops = scrolls.GetFinalMaterialID(25);
    EXPECT_EQ(drops, 25);
    EXPECT_TRUE(log.HasError("Roguelike_DefaultMaterial"));
}

TEST_F(ScrollTest, MaterialsChargeTheirScrollUntilItIsPushed) {
    ScrollModule &scrolls = Scrolls();
    EXPECT_EQ(scrolls.Material2Energy(11), 1);
    EXPECT_EQ(scrolls.Material2Energy(21), 0);
    scrolls.ToEnergy(11, 4);
    scrolls.ToEnergy(11, 3);
    EXPECT_EQ(Data().GetScrollEnergy(1), 7);
    // A material that charges no scroll changes nothing and says so.
    scrolls.ToEnergy(21, 5);
    EXPECT_TRUE(log.HasError("充能失败，未找到对应卷轴,法球ID21"));
    EXPECT_EQ(Data().GetScrollEnergy(1), 7);
    // A pushed scroll takes no more.
    scrolls.GetScrollPushed(2);
    scrolls.ToEnergy(12, 5);
    EXPECT_EQ(Data().GetScrollEnergy(2), -1);
}

TEST_F(ScrollTest, AScrollItemPushesItsScrollOnceAndTellsTheWindowsAndAnalytics) {
    AnalyticsModule::Instance();
    AnalyticsFacade::Clear();
    ScrollModule &scrolls = Scrolls();
    Data().SetScrollEnergy(3, 2);
    scrolls.GetScrollPushed(3);
    EXPECT_EQ(scrolls.GetScrollState(3), 3);
    EXPECT_EQ(Data().GetScrollEnergy(3), -1);
    EXPECT_TRUE(Data().GetScrollPushed(3));
    EXPECT_EQ(updated, std::vector<int>{3});
    int sent = 0;
    for (const AnalyticsFacade::Call &call : AnalyticsFacade::Calls())
        sent += call.method == "OnEvent" && call.text == AnalyticsModule::GetPushed;
    EXPECT_EQ(sent, 1);
    // Again: the energy is set once more, nothing is announced.
    Data().SetScrollEnergy(3, 6);
    scrolls.GetScrollPushed(3);
    EXPECT_EQ(Data().GetScrollEnergy(3), -1);
    EXPECT_EQ(updated, std::vector<int>{3});
}

TEST_F(ScrollTest, StatesFollowTheEnergyAndTheHomeCityOffersAFullScroll) {
    ScrollModule &scrolls = Scrolls();
    struct Case {
        int energy, state;
    };
    // Scroll 1 shows from 2 and is full at 10.
    for (Case c : std::vector<Case>{{0, 0}, {1, 0}, {2, 1}, {9, 1}, {10, 2}, {12, 2}, {-1, 3}}) {
        Data().SetScrollEnergy(1, c.energy);
        EXPECT_EQ(scrolls.GetScrollState(1), c.state) << c.energy;
    }
    Data().SetScrollEnergy(1, 0);
    // Scroll 2 reveals at 0; only a full one is offered.
    EXPECT_FALSE(scrolls.HasScrollCanPush());
    scrolls.ToEnergy(12, 4);
    EXPECT_FALSE(scrolls.HasScrollCanPush());
    scrolls.ToEnergy(12, 1);
    EXPECT_TRUE(scrolls.HasScrollCanPush());
    // Pushed, it is no longer waiting; a later scroll full in turn is.
    scrolls.GetScrollPushed(2);
    EXPECT_FALSE(scrolls.HasScrollCanPush());
    scrolls.ToEnergy(13, 3);
    EXPECT_TRUE(scrolls.HasScrollCanPush());
}

TEST_F(ScrollTest, TheStartReportsTableFaultsAndRepairsHalfPushedScrolls) {
    Data().SetScrollPushed(1, true);
    Data().SetScrollEnergy(1, 4);
    Data().SetScrollEnergy(2, -1);
    Data().SetScrollEnergy(3, 2);
    ScrollModule &scrolls = Scrolls();
    for (int scroll : {1, 2}) {
        EXPECT_EQ(Data().GetScrollEnergy(scroll), -1) << scroll;
        EXPECT_TRUE(Data().GetScrollPushed(scroll)) << scroll;
        EXPECT_EQ(scrolls.GetScrollState(scroll), 3) << scroll;
    }
    EXPECT_EQ(Data().GetScrollEnergy(3), 2);
    EXPECT_FALSE(Data().GetScrollPushed(3));
    // Five fallbacks against three unlocked materials, and each material no scroll unlocks by name.
    const std::string check =
        "表格检查失败:Roguelike_DefaultMaterial应与Roguelike_ScrollData-UnlockMaterialID有同样的key";
    EXPECT_TRUE(log.HasError(check));
    for (int material : {24, 25, 26})
        EXPECT_TRUE(log.HasError(check + std::to_string(material))) << material;
    EXPECT_FALSE(log.HasError(check + "21"));
    EXPECT_EQ(scrolls.material_default_drop.size(), 5u);
    EXPECT_EQ(scrolls.material_energy_scroll, (std::map<int, int>{{11, 1}, {12, 2}, {13, 3}}));
    EXPECT_EQ(scrolls.material_needunlock_scroll, (std::map<int, int>{{21, 1}, {22, 2}, {23, 3}}));
}

// Scroll 1 pushes with 0.3, scroll 2 with 0.99 and scroll 3 never on a first try.
TEST_F(ScrollTest, EachRetryIsALittleLikelierWithinZeroAndOne) {
    ScrollModule &scrolls = Scrolls();
    struct Case {
        int scroll, attempt;
        float chance;
    };
    for (Case c : std::vector<Case>{{1, 1, 0.3f}, {1, 6, 0.4f}, {2, 3, 1.0f}, {3, 1, 0.0f}, {3, 0, 0.0f}})
        EXPECT_FLOAT_EQ(scrolls.GetPushPercent(c.scroll, c.attempt), c.chance) << c.scroll << " " << c.attempt;
}

TEST_F(ScrollTest, APushSpendsAFullChargeAndOnlySuccessUnlocks) {
    host::Random::InitState(7);
    ScrollModule &scrolls = Scrolls();
    std::vector<bool> results;
    auto record = [&results](bool ok) { results.push_back(ok); };
    // Short of a full charge: refused, nothing spent, no answer.
    Data().SetScrollEnergy(1, 9);
    scrolls.ScrollPush(1, 1, record);
    EXPECT_TRUE(log.HasError("充能不足"));
    EXPECT_EQ(Data().GetScrollEnergy(1), 9);
    EXPECT_TRUE(results.empty());
    // A failed try keeps the surplus and loses the rest.
    Data().SetScrollEnergy(3, 5);
    scrolls.ScrollPush(3, 1, record);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Data().GetScrollEnergy(3), 2);
    EXPECT_FALSE(Data().GetScrollPushed(3));
    EXPECT_EQ(scrolls.GetScrollState(3), 0);
    // A sure try pushes for good; a pushed scroll cannot be pushed again.
    Data().SetScrollEnergy(2, 7);
    scrolls.ScrollPush(2, 3, record);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(Data().GetScrollEnergy(2), -1);
    EXPECT_TRUE(Data().GetScrollPushed(2));
    EXPECT_EQ(scrolls.GetScrollState(2), 3);
    scrolls.ScrollPush(2, 1, record);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(scrolls.GetFinalMaterialID(21), 22);
}

TEST_F(ScrollTest, TheWindowShowsAScrollFromItsStartShowAndEveryPushedOne) {
    ScrollModule &scrolls = Scrolls();
    struct Case {
        int energy;
        bool shown;
    };
    for (Case c : std::vector<Case>{{0, false}, {1, false}, {2, true}, {15, true}, {-1, true}}) {
        Data().SetScrollEnergy(1, c.energy);
        EXPECT_EQ(scrolls.IsShowInFrame(1), c.shown) << c.energy;
    }
}

} // namespace
