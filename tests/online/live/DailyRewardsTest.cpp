/*
 * Checks the daily login rewards, the monthly and weekly cards and the delivery of owed store
 * rows, all counted in server days. Tests set the account's values on data, move the day with
 * MoveServerTo(), claim through the modules, and compare diamonds, gold and the opened reveals
 * with the fixed amounts of the fixture's drop groups. Where an upload matters, they step one
 * second and settle before reading Stored(), because the server's copy follows the local one
 * later.
 */
#include "LiveFixture.h"

#include "core/time/DayModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "online/live/CheckinModule.h"
#include "online/live/MonthlyModule.h"
#include "online/live/ReplenishmentModule.h"
#include "online/live/WeeklyModule.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"

using namespace NuroGame;
using livetest::LiveTest;
using livetest::NoonOfDay;

namespace {

class DailyRewardsTest : public LiveTest {
protected:
    int Today() { return DayModule::Instance()->Days(); }
    // Counts exact matches of a whole record, so "[5-2]" does not also count a longer record
    // containing it.
    int Count(const std::vector<std::string> &queue, const std::string &record) {
        return static_cast<int>(std::count(queue.begin(), queue.end(), record));
    }
};

// Two card grants in flight at once (two confirmed purchases, two card mails collected together) each read the
// server's expiry before the first one's days have gone up: every day bought is kept.
TEST_F(DailyRewardsTest, CardGrantsThatOverlapKeepEveryDay) {
    struct Case {
        const char *name;
        int type;
        int startExpire; // -1: never bought
        std::vector<int> grants;
    };
    for (const Case &c : {Case{"a lapsed monthly card bought twice", Item::Monthly, -1, {30, 30}},
                          Case{"a running weekly card with two mails", Item::Weekly, 104, {7, 7, 7}}}) {
        const bool monthly = c.type == Item::Monthly;
        const std::string key = monthly ? "vipexpire" : "weeklyvipexpire";
        // The server's copy and the local one get the same start value, since a grant reads the
        // server's expiry and the result is checked on both sides.
        Command({"set-value", "--gid", gid, "--key", key, "--value", std::to_string(c.startExpire)});
        if (monthly)
            data->SetVipExpire(c.startExpire);
        else
            data->SetWeeklyVipExpire(c.startExpire);
        int days = 0;
        for (int grant : c.grants) {
            // No Settle() inside the loop: the grants must all be started before the first reply
            // is handled, or they would not overlap.
            ItemModule::GetDropItems(ItemObjList{MakeItem(c.type, 0, grant)}, CostReason::Sb);
            days += grant;
        }
        Settle();
        // The expiry is the last valid day, so a lapsed card counts from yesterday. On day 100 the
        // monthly case gives max(-1, 99) + 60 = 159; the running weekly card gives max(104, 99) +
        // 21 = 125.
        const int from = std::max(c.startExpire, Today() - 1);
        EXPECT_EQ(monthly ? data->VipExpire() : data->WeeklyVipExpire(), from + days) << c.name;
        StepSeconds(1.0);
        Settle();
        EXPECT_EQ(Stored(key), std::to_string(from + days)) << c.name << ": uploaded";
    }
}

TEST_F(DailyRewardsTest, CheckinDaysAreClaimedOnceInAnyOrder) {
    ASSERT_EQ(Today(), 100);
    // Three login days open the indexes 0 to 2. Index i rolls group 101 + i, worth i + 1 diamonds,
    // so claiming 2 and 1 adds 3 + 2 and the repeated 1 adds nothing.
    data->SetLoginDays(3);
    data->SetLastDay(Today());
    CheckinModule *checkin = CheckinModule::Instance();
    ServerLogModule *clientLog = ServerLogModule::Instance();
    int before = data->Diamond();
    EXPECT_TRUE(checkin->CanGet());
    checkin->GetReward(2);
    checkin->GetReward(1);
    checkin->GetReward(1);
    checkin->GetReward(3); // login day 4 is not reached yet
    EXPECT_EQ(data->Diamond(), before + 3 + 2);
    EXPECT_TRUE(checkin->IsClaimed(1));
    EXPECT_FALSE(checkin->IsClaimed(3));
    ASSERT_EQ(Reveals().size(), 2u);
    EXPECT_EQ(Reveals()[0].first, 1);
    // Every tap is logged, due or not.
    EXPECT_EQ(Count(clientLog->Queue(), "[5-2]"), 2);
    EXPECT_EQ(Count(clientLog->Queue(), "[5-4]"), 1);
    // Claims the last open day, after which nothing is left until the login day advances.
    checkin->GetReward(0);
    EXPECT_FALSE(checkin->CanGet());

    // The next day on the server's clock is another login day.
    MoveServerTo(NoonOfDay(101));
    EXPECT_EQ(Today(), 101);
    EXPECT_EQ(data->LoginDays(), 4);
    EXPECT_TRUE(checkin->CanGet());
    checkin->GetReward(3);
    EXPECT_EQ(data->Diamond(), before + 1 + 2 + 3 + 4);
    EXPECT_FALSE(checkin->CanGet());
    StepSeconds(1.0);
    Settle();
    EXPECT_EQ(Stored("checkingot3"), "1");
}

TEST_F(DailyRewardsTest, MonthlyCardAccumulatesPastItsLastDay) {
    MoveServerTo(NoonOfDay(105));
    data->SetVipExpire(100);
    data->SetVipPick(97);
    MonthlyModule *monthly = MonthlyModule::Instance();
    // Claimable days run from the last pick to today or the expiry, whichever is earlier: min(105,
    // 100) - 97 = 3. Days left are 100 - 105 = -5.
    EXPECT_EQ(monthly->GetNum(), 3);
    EXPECT_EQ(monthly->VipLeft(), -5);
    EXPECT_TRUE(monthly->CanGet());
    int before = data->Diamond();
    monthly->GetRewards();
    EXPECT_EQ(data->Diamond(), before + 3 * 7) << "three separate rolls of the card's group";
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(Reveals()[0].first, 5);
    EXPECT_EQ(Reveals()[0].second.size(), 3u);
    // The pick moves to today, not to the expiry, so the count becomes 100 - 105 = -5. CanGet
    // therefore has to treat a negative count as nothing to claim.
    EXPECT_EQ(data->VipPick(), 105);
    EXPECT_EQ(monthly->GetNum(), -5);
    EXPECT_FALSE(monthly->CanGet());
}

TEST_F(DailyRewardsTest, WeeklyCardPicksFollowTheServerDay) {
    WeeklyModule *weekly = WeeklyModule::Instance();
    EXPECT_EQ(weekly->GetNum(), 0) << "the seeded values give nothing";
    int d = Today();
    // A seven-day card bought today over a lapsed one.
    data->SetWeeklyVipExpire(d + 6);
    data->SetWeeklyVipPick(d - 1);
    EXPECT_EQ(weekly->GetNum(), 1);
    EXPECT_EQ(weekly->VipLeft(), 6);
    int gold = data->Gold();
    weekly->GetRewards();
    EXPECT_EQ(data->Gold(), gold + 3);
    EXPECT_FALSE(weekly->CanGet());
    MoveServerTo(NoonOfDay(d + 3));
    // The pick was on d, so d + 1 to d + 3 are due: three rolls of 3 gold on top of the first one
    // make 4 * 3.
    EXPECT_EQ(weekly->GetNum(), 3);
    weekly->GetRewards();
    EXPECT_EQ(data->Gold(), gold + 4 * 3);
    MoveServerTo(NoonOfDay(d + 9));
    // The card ended on d + 6 and the last pick was on d + 3, which leaves 3 days. Claiming on d +
    // 9 gives (d + 6) - (d + 9) = -3.
    EXPECT_EQ(weekly->GetNum(), 3) << "days up to the last one stay claimable";
    weekly->GetRewards();
    EXPECT_EQ(weekly->GetNum(), -3);
    EXPECT_LT(weekly->VipLeft(), 0);
}

// Counts PopNext, the pop-up queue's "move on".
struct PopCounter : host::Component {
    int count = 0;
    // Registering and unregistering must use the same call on the same component, or the notice
    // would keep pointing at it after it is disabled.
    void OnEnable() override { NoticeUI::RegisterNotice(NoticeID::PopNext, NoticeCall::Of<&PopCounter::On>(this)); }
    void OnDisable() override { NoticeUI::UnRegisterNotice(NoticeID::PopNext, NoticeCall::Of<&PopCounter::On>(this)); }
    void On(NoticeID, Args *) { ++count; }
};

TEST_F(DailyRewardsTest, ReplenishmentDeliversTheServersRowOnce) {
    // Called for its side effect: the module has to exist before CHECK_Replenishment is broadcast
    // in order to answer it.
    ReplenishmentModule::Instance();
    auto *pops = host::Object::Create("pops")->AddComponent<PopCounter>();
    Step();
    int diamonds = data->Diamond();

    NoticeUI::Broadcast(NoticeID::CHECK_Replenishment);
    Settle();
    EXPECT_EQ(pops->count, 1) << "nothing owed: the pop-up queue moves on";
    EXPECT_TRUE(Reveals().empty());

    // Row 12 sells the product "gems_60"; the first row selling it, 3, is what is delivered.
    Command({"replenish", "--gid", gid, "--row", "12"});
    NoticeUI::Broadcast(NoticeID::CHECK_Replenishment);
    Settle();
    // The amount shows which row was delivered: row 3 rolls group 103 for 3 diamonds, while row 12
    // would have rolled 109 for 9.
    EXPECT_EQ(data->Diamond(), diamonds + 3);
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(Reveals()[0].first, 2);
    // The purchase is booked on the delivered row 3 as well, not on the row the server named.
    EXPECT_EQ(data->GetBoughtCount(3), 1);
    EXPECT_EQ(data->GetBoughtCount(12), 0);
    EXPECT_EQ(data->Replenishment(), 0);
    EXPECT_EQ(pops->count, 1) << "a delivery sends no PopNext of its own";
    StepSeconds(1.0);
    Settle();
    EXPECT_EQ(Stored("replenishment"), "0");
    NoticeUI::Broadcast(NoticeID::CHECK_Replenishment);
    Settle();
    EXPECT_EQ(data->Diamond(), diamonds + 3) << "delivered once";
    EXPECT_EQ(pops->count, 2);

    // A row the store does not have delivers nothing, and is reset all the same.
    Command({"replenish", "--gid", gid, "--row", "77"});
    NoticeUI::Broadcast(NoticeID::CHECK_Replenishment);
    Settle();
    EXPECT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(data->Replenishment(), 0);
    StepSeconds(1.0);
    Settle();
    EXPECT_EQ(Stored("replenishment"), "0");

    // A read the server refuses does nothing: the row waits on the server for the next arrival.
    Command({"replenish", "--gid", gid, "--row", "14"});
    ServerModule::Instance()->Ticket = "stale";
    // The unknown row 77 was not checked for a PopNext, so the count is taken afresh here instead
    // of assuming 2.
    int popsBefore = pops->count;
    NoticeUI::Broadcast(NoticeID::CHECK_Replenishment);
    Settle();
    EXPECT_EQ(pops->count, popsBefore);
    EXPECT_EQ(Reveals().size(), 1u);
    // The local value stays 0 because the read failed, while the server still holds 14; the
    // refusal reaches the fixture's error handler.
    EXPECT_EQ(data->Replenishment(), 0);
    EXPECT_EQ(Stored("replenishment"), "14");
    EXPECT_FALSE(errors.empty());
}

} // namespace
