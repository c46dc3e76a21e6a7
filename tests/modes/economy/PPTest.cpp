#include "EconomyFixture.h"

#include "base/bus/NoticeUI.h"
#include "core/economy/PPModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"

using namespace NuroGame;
using economytest::EconomyTest;
using economytest::kInterval;

namespace {

class PPTest : public EconomyTest {
protected:
    PPTest() {
        pp = PPModule::Instance();
        // The start-up chain registers this; the test stands in for it.
        Refills().AddCallback(PPModule::RefillKey, [](int n) { PPModule::Instance()->AddOnePP(n); });
    }
    PPModule *pp = nullptr;
};

} // namespace

TEST_F(PPTest, CapFollowsTheCapLevel) {
    struct Case {
        int level, cap;
        bool canMaxUp;
    };
    for (Case c : {Case{1, 20, true}, Case{2, 30, true}, Case{3, 50, false}, Case{7, 50, false}, Case{0, 20, true}}) {
        SCOPED_TRACE(c.level);
        Data().SetPPMaxLevel(c.level);
        EXPECT_EQ(pp->PPMaxNum(), c.cap);
        EXPECT_EQ(pp->CanMaxUp(), c.canMaxUp);
    }
}

TEST_F(PPTest, SpendingStartsTheRefillWhichStopsAtTheCap) {
    EXPECT_EQ(Data().PP(), 20); // the first cap on a new profile
    int64_t spentAt = Now();
    pp->DelPP(5);
    EXPECT_EQ(Data().PP(), 15);
    ASSERT_TRUE(Refills().Have(PPModule::RefillKey));
    EXPECT_EQ(Data().TimeEventList(), (std::vector<TimeEvent>{{PPModule::RefillKey, spentAt}}));
    EXPECT_EQ(pp->NextTime(), "1:40");

    Play(kInterval - 2);
    EXPECT_EQ(Data().PP(), 15);
    Play(3);
    EXPECT_EQ(Data().PP(), 16);
    EXPECT_EQ(pp->NextTime(), "1:39");

    // The game closed for a long while: the intervals catch up at once, but only to the cap.
    Data().SetTimeEventList({{PPModule::RefillKey, Now() - 10 * kInterval - 30}});
    Refills().InitModule();
    Play(1);
    EXPECT_EQ(Data().PP(), 20);
    EXPECT_FALSE(Refills().Have(PPModule::RefillKey));
    EXPECT_EQ(pp->NextTime(), "0:00");
    Play(3 * kInterval);
    EXPECT_EQ(Data().PP(), 20);
}

TEST_F(PPTest, IntervalsAddUpToTheCapOnly) {
    Refills().Register(PPModule::RefillKey);
    Data().SetPP(18);
    pp->AddOnePP(3);
    EXPECT_EQ(Data().PP(), 20);
    EXPECT_FALSE(Refills().Have(PPModule::RefillKey));

    // Above the cap after a purchase: the refill leaves it and stops.
    Refills().Register(PPModule::RefillKey);
    Data().SetPP(25);
    pp->AddOnePP(1);
    EXPECT_EQ(Data().PP(), 25);
    EXPECT_FALSE(Refills().Have(PPModule::RefillKey));
}

TEST_F(PPTest, ItemsAddBeyondTheCapThroughTheGrant) {
    int notices = 0;
    static const char key = 0;
    NoticeCall call = NoticeCall::Bind(this, &key, [&](NoticeID, Args *) { ++notices; });
    NoticeUI::RegisterNotice(NoticeID::VALUE_PP, call);
    ItemModule::GetDropItems(ItemObjList{MakeItem(Item::PP, 0, 5), MakeItem(Item::PP, 0, 50)}, CostReason::Dr);
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_PP, call);
    EXPECT_EQ(Data().PP(), 75);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(Refills().Have(PPModule::RefillKey));
}

TEST_F(PPTest, RaisedCapStartsTheRefillOnlyBelowIt) {
    Data().SetPPMaxLevel(2); // PP 20, cap 30
    EXPECT_TRUE(Refills().Have(PPModule::RefillKey));
    Play(kInterval + 1);
    EXPECT_EQ(Data().PP(), 21);

    Refills().UnReginster(PPModule::RefillKey);
    Data().SetPP(40);
    Data().SetPPMaxLevel(3); // cap 50, but the cap raise counts, not the PP
    EXPECT_TRUE(Refills().Have(PPModule::RefillKey));
    Refills().UnReginster(PPModule::RefillKey);
    Data().SetPP(60);
    Data().SetPPMaxLevel(3);
    EXPECT_FALSE(Refills().Have(PPModule::RefillKey));
}

TEST_F(PPTest, BelowTheCapWithoutARefillStaysUntilTheNextSpend) {
    Data().SetPP(7); // a profile restored that way
    Play(5 * kInterval);
    EXPECT_EQ(Data().PP(), 7);
    EXPECT_FALSE(Refills().Have(PPModule::RefillKey));
    pp->DelPP(5);
    EXPECT_EQ(Data().PP(), 2);
    Play(2 * kInterval + 1);
    EXPECT_EQ(Data().PP(), 4);
    // A second spend while the refill runs keeps its clock.
    auto before = Data().TimeEventList();
    pp->DelPP(1);
    EXPECT_EQ(Data().TimeEventList(), before);
}
