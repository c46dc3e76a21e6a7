/*
 * Checks daily entry counters for three stage modules and a countdown text line, on a clock the
 * tests set themselves. A counter reads its stored date and count on first use, keeps the count in
 * memory, and writes both back on an entry, so the tests tell apart the cached count, the stored
 * pair and what a newly created module reads. The fixture opens the key-value store in the test's
 * data folder, which lets stored pairs outlive the modules. The countdown test instead follows a
 * timer by name from the timer module to the shown text.
 */
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimerModule.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/Object.h"
#include "host/store/KeyValueStore.h"
#include "modes/daily/StageExpModule.h"
#include "modes/daily/StageMoneyModule.h"
#include "modes/daily/StageTowerModule.h"
#include "modes/daily/TimerLogic_StageMoney.h"
#include "online/sdk/AnalyticsFacade.h"
#include "support/HostFixture.h"

using namespace NuroGame;

namespace {

int64_t Ms(int y, int mo, int d, int h, int mi, int s) {
    return host::DateTime(y, mo, d, h, mi, s, 0, host::DateTimeKind::Utc).ToUnixMilliseconds();
}

// A device clock pinned to the world's, in a zone at UTC; analytics events collected.
class DailyTest : public nurotest::HostTest {
protected:
    DailyTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        AnalyticsFacade::Clear();
        host::DateTime::SetLocalOffsetOverride(0);
        DeviceClock::Pin(Ms(2024, 3, 9, 12, 0, 0));
    }
    ~DailyTest() override {
        // The store leaves the data folder before the modules are destroyed, and the clock and
        // zone overrides are lifted only after that, so the modules go down under the clock they
        // ran with.
        host::KeyValueStore::Default().OpenInMemory();
        RootModule::DestroyInstance();
        DeviceClock::Unpin();
        host::DateTime::SetLocalOffsetOverride(std::nullopt);
        AnalyticsFacade::Clear();
    }
    // A new module, as after a logout or a restart.
    template <class M> M *Fresh() {
        // The store stays open, so the new module finds what the old one saved. A pointer taken
        // before this call must be fetched again, as the midnight test does with money.
        RootModule::DestroyInstance();
        return M::Instance();
    }
    // Stored dates are compared as ticks, while Ms gives milliseconds for pinning the clock; the
    // two must not be mixed.
    static int64_t Midnight(int y, int mo, int d) { return host::DateTime(y, mo, d).Ticks(); }
    // The analytics events sent, with their values.
    static std::vector<std::pair<std::string, int>> Events() {
        std::vector<std::pair<std::string, int>> out;
        // The check for "value" comes before the read, so events without one are skipped.
        for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls())
            if (c.method == "OnEvent" && c.params.contains("value"))
                out.emplace_back(c.text, c.params["value"].get<int>());
        return out;
    }
};

} // namespace

TEST_F(DailyTest, FirstEntriesOfTheDayAreStoredWithTodaysDate) {
    struct Case {
        // A function rather than a pointer, so no module is created until its case runs and
        // leftcount can still be seen unread.
        std::function<DailyEntryCounter *()> module;
        StorageKey date, count;
        const char *event;
    };
    std::vector<Case> cases = {
        {[] { return StageMoneyModule::Instance(); }, StorageKey::StageMoneyDate, StorageKey::StageMoneyLeftCount,
         "moneytoday"},
        {[] { return StageExpModule::Instance(); }, StorageKey::StageExpDate, StorageKey::StageExpLeftCount,
         "exptoday"},
        {[] { return StageTowerModule::Instance(); }, StorageKey::StageTowerDate, StorageKey::StageTowerLeftCount,
         "towertoday"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        AnalyticsFacade::Clear();
        DailyEntryCounter *counter = c.module();
        // -1 marks a count that has not been read yet; the LeftCount call below replaces it with
        // the allowance of 2.
        EXPECT_EQ(counter->leftcount, -1);
        EXPECT_EQ(counter->LeftCount(), 2);
        EXPECT_FALSE(StorageModule::HasStruct(c.date)); // reading stores nothing
        counter->Enter();
        EXPECT_EQ(counter->LeftCount(), 1);
        EXPECT_EQ(StorageModule::LoadStruct<int64_t>(c.date), Midnight(2024, 3, 9));
        EXPECT_EQ(StorageModule::LoadStruct<int>(c.count), 1);
        counter->Enter();
        EXPECT_EQ(counter->LeftCount(), 0);
        // The event carries the number of the entry, not the count left: 1 when the count falls
        // from 2 to 1, then 2 when it falls to 0.
        EXPECT_EQ(Events(), (std::vector<std::pair<std::string, int>>{{c.event, 1}, {c.event, 2}}));
    }
    // The twins keep their own pairs.
    EXPECT_EQ(Fresh<StageMoneyModule>()->LeftCount(), 0);
    StageExpModule::Instance()->Enter();
    EXPECT_EQ(StorageModule::LoadStruct<int>(StorageKey::StageMoneyLeftCount), 0);
}

TEST_F(DailyTest, StoredDayIsComparedOncePerModuleLife) {
    DeviceClock::Pin(Ms(2024, 3, 9, 23, 59, 0));
    StageMoneyModule *money = StageMoneyModule::Instance();
    money->Enter();
    money->Enter();
    EXPECT_EQ(Fresh<StageMoneyModule>()->LeftCount(), 0); // same day, a new module: still none

    // Across midnight with the game running the cached count stays, and an entry writes the new date.
    money = StageMoneyModule::Instance();
    EXPECT_EQ(money->LeftCount(), 0);
    // 23:59:00 plus 61 seconds is 00:00:01 on 10 March. The money module read its pair before that
    // and keeps its 0; the exp module is first created afterwards.
    StepSeconds(61);
    EXPECT_EQ(money->LeftCount(), 0);
    StageExpModule *exp = StageExpModule::Instance();
    EXPECT_EQ(exp->LeftCount(), 2);
    exp->Enter(); // first read today, so no cache from yesterday
    EXPECT_EQ(StorageModule::LoadStruct<int64_t>(StorageKey::StageExpDate), Midnight(2024, 3, 10));

    // A new module after midnight finds yesterday's pair: the full allowance, whatever was stored.
    EXPECT_EQ(Fresh<StageMoneyModule>()->LeftCount(), 2);
}

// 23:59:30 plus 40 seconds crosses midnight. The first entry leaves 1 under 9 March, the second
// takes that cached 1 to 0 and stores it under 10 March, so a new module finds today's date and
// gives no entries for the new day.
TEST_F(DailyTest, AnEntryAfterMidnightWritesTheNewDateWithTheCachedCount) {
    DeviceClock::Pin(Ms(2024, 3, 9, 23, 59, 30));
    StageMoneyModule *money = StageMoneyModule::Instance();
    money->Enter();
    StepSeconds(40);
    money->Enter();
    EXPECT_EQ(StorageModule::LoadStruct<int64_t>(StorageKey::StageMoneyDate), Midnight(2024, 3, 10));
    EXPECT_EQ(StorageModule::LoadStruct<int>(StorageKey::StageMoneyLeftCount), 0);
    EXPECT_EQ(Fresh<StageMoneyModule>()->LeftCount(), 0);
}

TEST_F(DailyTest, OnlyTheSameDateKeepsTheStoredCount) {
    // A stored 0 differs from the allowance of 2, so the result tells whether the stored count was
    // kept or dropped.
    StorageModule::SaveStruct(StorageKey::StageExpLeftCount, 0);
    struct Case {
        int64_t stored;
        int left;
    };
    // The match is exact, not a test for an older date: tomorrow's date and a value one tick past
    // today's midnight both give 2, as yesterday's does.
    for (Case c : {Case{Midnight(2024, 3, 9), 0}, Case{Midnight(2024, 3, 8), 2}, Case{Midnight(2024, 3, 10), 2},
                   Case{Midnight(2024, 3, 9) + 1, 2}}) {
        SCOPED_TRACE(c.stored);
        StorageModule::SaveStruct(StorageKey::StageExpDate, c.stored);
        EXPECT_EQ(Fresh<StageExpModule>()->LeftCount(), c.left);
    }
    // The date without a count gives the allowance too.
    StorageModule::SaveStruct(StorageKey::StageExpDate, Midnight(2024, 3, 9));
    StorageModule::RemoveStorage(StorageKey::StageExpLeftCount);
    EXPECT_EQ(Fresh<StageExpModule>()->LeftCount(), 2);
}

TEST_F(DailyTest, DamagedPairGivesTheAllowanceAndKeepsTheText) {
    // Written straight to the store under the key's text, past StorageModule, so the read fails.
    // LeftCount then logs the error and falls back to 2 without writing over the entry.
    host::KeyValueStore::Default().SetString("StageMoneyDate", "not base64 !!");
    EXPECT_EQ(StageMoneyModule::Instance()->LeftCount(), 2);
    EXPECT_TRUE(log.HasError("StageMoneyDate"));
    EXPECT_EQ(host::KeyValueStore::Default().GetString("StageMoneyDate"), "not base64 !!");
}

TEST_F(DailyTest, CountdownLineShowsTheTimeLeftAndNeverANegativeOne) {
    host::Object *window = host::Object::Create("timer", nullptr);
    auto *line = window->AddComponent<TimerLogic_StageMoney>();
    // The second argument is the starting time, here 0 days, 3 hours, 5 minutes and 7 seconds. The
    // last block of the test passes a float of seconds in the same place.
    Args args{30, host::TimeSpan(0, 3, 5, 7)};
    line->InitWithObjects(30, &args);
    EXPECT_EQ(line->Shown(), "3:05:07");
    Step();
    EXPECT_EQ(line->Shown(), "3:05:07"); // no countdown yet

    TimerModule *timers = TimerModule::Instance();
    timers->StartTime(TimerLogic_StageMoney::TimerName, 65.0f, nullptr);
    Step();
    // One frame has taken the rest just below 65 seconds, and the fraction is cut rather than
    // rounded: 1:04, not 1:05.
    EXPECT_EQ(line->Shown(), "1:04");
    StepSeconds(4.5);
    EXPECT_EQ(line->Shown(), "1:00");

    // Past its end before the timer module has removed it.
    timers->StartTime(TimerLogic_StageMoney::TimerName, -3.0f, nullptr);
    // Update is called directly instead of through a step, so the timer module gets no turn to
    // remove the expired timer and the line meets -3 seconds itself.
    line->Update();
    EXPECT_EQ(line->Shown(), "0:00");

    timers->StartTime(TimerLogic_StageMoney::TimerName, 10.0f, nullptr);
    Step();
    timers->RemoveTime(TimerLogic_StageMoney::TimerName);
    std::string last = line->Shown();
    StepSeconds(3);
    EXPECT_EQ(line->Shown(), last); // the last text stays

    Args seconds{30, 65.0f};
    line->InitWithObjects(30, &seconds);
    EXPECT_EQ(line->Shown(), "1:05");
    host::Object::DestroyImmediate(window);
}
