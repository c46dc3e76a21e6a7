#include "host/loop/Time.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/time/DayModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "core/time/TimerModule.h"
#include "support/HostFixture.h"
#include "support/ScriptedGameServer.h"
#include "support/TableAssets.h"
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/rows/economy/EverydayCountData.h"

using namespace NuroGame;
using json = nlohmann::json;

namespace {

constexpr int64_t kStart = 1700000000; // 2023-11-14 22:13:20 UTC

// The clocks on the manual world clock: the device clock starts at kStart and moves with the frames; the
// server link asks a scripted time server, whose answers arrive when the test settles the requests.
class TimeTest : public nurotest::HostTest {
protected:
    // Both refills step every 100 s and the stamina purchase may be used three times a day; the other tables
    // are the game's own.
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        std::vector<A_TimeOnlineData> refills(2);
        refills[0].key = 1;
        refills[0].Interval = Xint(100);
        refills[1].key = 2;
        refills[1].Interval = Xint(100);
        assets.Write(refills);
        std::vector<EverydayCountData> counters(1);
        counters[0].index = TimeLeftCountModule::GET5PP;
        counters[0].MaxCount = Xint(3);
        assets.Write(counters);
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    TimeTest() {
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_RESOURCE_DIR),
                                   std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        host::DateTime::SetLocalOffsetOverride(0);
        DeviceClock::Pin(kStart * 1000);
        server.SetTime(kStart);
        static const char key = 0;
        updateCall = NoticeCall::Bind(this, &key, [this](NoticeID, Args *) { ++timeUpdates; });
        NoticeUI::RegisterNotice(NoticeID::SERVER_TIME_UPDATE, updateCall);
    }
    ~TimeTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::SERVER_TIME_UPDATE, updateCall);
        RootModule::DestroyInstance();
        DeviceClock::Unpin();
        host::DateTime::SetLocalOffsetOverride(std::nullopt);
        host::Resources::ResetRoots();
    }

    // The server clock reads serverNow: the clock (made now if need be) synchronises and is answered.
    void SyncTo(int64_t serverNow) {
        server.SetTime(serverNow);
        TimeModule::Instance()->SyncTime();
        server.Settle();
    }

    static inline nurotest::TempDir *root = nullptr;
    nurotest::ScriptedGameServer server;
    int timeUpdates = 0;
    NoticeCall updateCall;
};

TEST_F(TimeTest, OffsetComesFromTheMidpointOfTheRequest) {
    DeviceClock::Pin(100 * 1000);
    server.SetTime(1000);
    TimeModule *clock = TimeModule::Instance(); // creating it starts a synchronisation
    DeviceClock::Shift(3.0);                    // the answer takes three seconds to come
    server.Settle();
    EXPECT_EQ(server.TimeRequests(), 1);
    EXPECT_EQ(clock->sc_tick_delta, 899);
    EXPECT_EQ(timeUpdates, 1);
    EXPECT_EQ(clock->NowTickUtc(), 103 + 899);
    // The zone shift is a span of 8 ticks, not 8 hours: NowTick is NowTickUtc.
    EXPECT_EQ(clock->timezone_tick_offset, 0);
    EXPECT_EQ(clock->NowTick(), clock->NowTickUtc());

    // A refused or unreadable answer keeps the offset and tells nobody.
    server.SetTimeReply({{"result", -1}});
    clock->SyncTime();
    server.Settle();
    server.SetTimeReply({{"result", 1}, {"time", "soon"}});
    clock->SyncTime();
    server.Settle();
    EXPECT_EQ(server.TimeRequests(), 3);
    EXPECT_EQ(clock->sc_tick_delta, 899);
    EXPECT_EQ(timeUpdates, 1);
    EXPECT_TRUE(log.HasError("TimeModule"));

    // Coming back from the background measures again.
    Step();
    World().SendApplicationPause(true);
    server.Settle();
    EXPECT_EQ(server.TimeRequests(), 3);
    World().SendApplicationPause(false);
    server.Settle();
    EXPECT_EQ(server.TimeRequests(), 4);
}

TEST_F(TimeTest, ConversionsFollowTheUnixEpoch) {
    EXPECT_EQ(TimeModule::ToUnixTicks(host::DateTime(1970, 1, 2, 0, 0, 1)), 86401);
    EXPECT_EQ(TimeModule::ToUnixTicks(host::DateTime(1969, 12, 31, 23, 59, 59, 500)), 0); // remainder dropped
    EXPECT_EQ(TimeModule::ToUnixTicks(host::TimeSpan::FromSeconds(2.5)), 2);              // halves to even
    EXPECT_EQ(TimeModule::ToUnixTicks(host::TimeSpan::FromSeconds(3.5)), 4);
    EXPECT_EQ(TimeModule::ToDateTime(86400), host::DateTime(1970, 1, 2));
    EXPECT_EQ(TimeModule::ToTimeSpan(90).Ticks(), 90 * host::TimeSpan::TicksPerSecond);
}

TEST_F(TimeTest, DaysTurnAtMidnightOfTheServerZone) {
    int64_t first = host::DateTime(2014, 10, 25, 16, 0, 0, 0, host::DateTimeKind::Utc).ToUnixSeconds();
    struct Case {
        int64_t unix;
        int zone;
        int days;
    } cases[] = {
        {first - 1, 8, 0},
        {first, 8, 1},
        {first + 86400, 8, 2},
        {first - 1, 0, 0},
        {first + 8 * 3600, 0, 1},
        {first + 8 * 3600 - 1, 0, 0},
        {first, -5, 1},
        {first + 13 * 3600 - 1, -5, 1},
        {first + 13 * 3600, -5, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DayModule::DayOf(c.unix, c.zone), c.days) << c.unix << " zone " << c.zone;

    // Days reads the corrected clock, so a wrong device clock does not move it once synchronised.
    DayModule *days = DayModule::Instance();
    SyncTo(first);
    EXPECT_EQ(days->Days(), 1);
    DeviceClock::Shift(-3 * 86400.0);
    SyncTo(first);
    EXPECT_EQ(days->Days(), 1);
}

TEST_F(TimeTest, LoginDaysCountOnEachSynchronisation) {
    DataModule *data = DataModule::Instance();
    DayModule::Instance(); // listens from now on
    int64_t today = DayModule::DayOf(kStart, 8);

    struct Case {
        const char *what;
        int64_t lastday; // 0: never counted
        int loginDays, continueDays;
    } cases[] = {
        {"new player", 0, 1, 1},
        {"yesterday", today - 1, 6, 4},
        {"three days ago", today - 3, 6, 1},
        {"today already", today, 5, 3},
    };
    for (const Case &c : cases) {
        data->Init();
        if (c.lastday != 0) {
            data->SetData("lastday", std::to_string(c.lastday));
            data->SetData("logindays", "5");
            data->SetData("logindayscontinue", "3");
        }
        SyncTo(kStart);
        EXPECT_EQ(data->LastDay(), today) << c.what;
        EXPECT_EQ(data->LoginDays(), c.loginDays) << c.what;
        EXPECT_EQ(data->LoginDaysContinue(), c.continueDays) << c.what;
        // A second synchronisation on the same day counts nothing more.
        SyncTo(kStart + 60);
        EXPECT_EQ(data->LoginDays(), c.loginDays) << c.what;
    }
}

TEST_F(TimeTest, CountdownFiresTimerOverOnce) {
    TimerModule *timers = TimerModule::Instance();
    std::vector<std::string> over;
    static const char key = 0;
    NoticeCall call = NoticeCall::Bind(
        this, &key, [&](NoticeID, Args *args) { over.push_back(ArgsTool::Get<std::string>(args, 0)); });
    NoticeUI::RegisterNotice(NoticeID::TIMER_OVER, call);
    int actions = 0;
    timers->StartTime("gold", 2.0f, [&] { ++actions; });
    timers->StartTime("gold", 3.0f, [&] { actions += 10; }); // a restart replaces it
    EXPECT_TRUE(timers->HasKey("gold"));
    StepSeconds(2.5);
    EXPECT_TRUE(over.empty());
    EXPECT_NEAR(timers->LeftTime("gold").TotalSeconds(), 0.5, 0.05);
    EXPECT_FALSE(timers->TimeOver("gold"));
    StepSeconds(1.0);
    EXPECT_EQ(over, (std::vector<std::string>{"gold"}));
    EXPECT_EQ(actions, 10);
    EXPECT_FALSE(timers->HasKey("gold"));
    StepSeconds(2.0);
    EXPECT_EQ(over.size(), 1u);

    // Absent names: zero left, over, removal does nothing.
    EXPECT_EQ(timers->LeftTime("none").Ticks(), 0);
    EXPECT_TRUE(timers->TimeOver("none"));
    timers->RemoveTime("none");

    // An end passed in the background is handled on the first frame back, whatever the time scale.
    timers->StartTime("door", 1.0f, nullptr);
    host::Time::SetTimeScale(0);
    DeviceClock::Shift(30);
    Step();
    host::Time::SetTimeScale(1);
    EXPECT_EQ(over, (std::vector<std::string>{"gold", "door"}));
    NoticeUI::UnRegisterNotice(NoticeID::TIMER_OVER, call);
}

TEST_F(TimeTest, RefillsCatchUpWholeIntervalsSpentOffline) {
    DataModule *data = DataModule::Instance();
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    std::vector<int> calls;
    refills->AddCallback(TimeOnlineModule::PP, [&](int n) { calls.push_back(n); });
    refills->AddCallback(TimeOnlineModule::PP, [&](int) { calls.push_back(-1); }); // refused
    EXPECT_TRUE(log.HasError("already has an action"));

    // 3.5 intervals offline for PP; the main chest one interval old at the first check; a server clock 40 s
    // ahead of the device.
    SyncTo(kStart + 40);
    int64_t now = kStart + 40;
    data->SetTimeEventList({{1, now - 350}, {2, now - 99}});
    StepSeconds(1.0);
    EXPECT_TRUE(calls.empty()); // before login nothing is checked
    refills->InitModule();
    StepSeconds(0.55);
    EXPECT_EQ(calls, (std::vector<int>{3}));
    EXPECT_EQ(data->TimeEventList()[0], (TimeEvent{1, now - 50}));
    EXPECT_EQ(refills->NextActive(1), 49); // one step of frames has passed
    EXPECT_EQ(refills->NextTime(1), "0:49");

    EXPECT_EQ(data->TimeEventList()[1].last, now - 99);
    EXPECT_FALSE(log.HasError("没有Callback"));

    // One second past its interval the chest fires; it has no action, so it logs and still advances.
    StepSeconds(0.5);
    EXPECT_TRUE(log.HasError("key:2没有Callback"));
    EXPECT_EQ(data->TimeEventList()[1].last, now + 1);

    // A pause stops the checks (scaled time); the first check afterwards converts the whole pause.
    host::Time::SetTimeScale(0);
    StepSeconds(250);
    EXPECT_EQ(calls.size(), 1u);
    host::Time::SetTimeScale(1);
    StepSeconds(0.55);
    EXPECT_EQ(calls, (std::vector<int>{3, 3}));

    refills->UnReginster(1);
    EXPECT_FALSE(refills->Have(1));
    EXPECT_EQ(refills->NextActive(1), 0);
    refills->Register(1);
    EXPECT_TRUE(refills->Have(1));
    EXPECT_EQ(data->TimeEventList().back().key, 1);
}

TEST_F(TimeTest, RefillActionMayRemoveItsOwnEvent) {
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    SyncTo(kStart);
    DataModule::Instance()->SetTimeEventList({{1, kStart - 1000}, {2, kStart - 250}});
    refills->InitModule();
    std::vector<int> seen;
    refills->AddCallback(1, [&](int n) {
        seen.push_back(n);
        refills->UnReginster(1);
    });
    refills->AddCallback(2, [&](int n) { seen.push_back(100 + n); });
    StepSeconds(0.55);
    EXPECT_EQ(seen, (std::vector<int>{10, 102}));
    EXPECT_EQ(DataModule::Instance()->TimeEventList(), (std::vector<TimeEvent>{{2, kStart - 50}}));
}

TEST_F(TimeTest, DailyCounterStartsAfreshAfterMidnightWhileRunning) {
    DataModule *data = DataModule::Instance();
    int64_t lateEvening = host::DateTime(2024, 3, 9, 23, 59, 50, 0, host::DateTimeKind::Utc).ToUnixMilliseconds();
    DeviceClock::Pin(lateEvening);
    TimeLeftCountModule *counters = TimeLeftCountModule::Instance();
    int key = TimeLeftCountModule::GET5PP;
    int eats = 0;
    static const char noticeKey = 0;
    NoticeCall call = NoticeCall::Bind(this, &noticeKey, [&](NoticeID, Args *) { ++eats; });
    NoticeUI::RegisterNotice(NoticeID::TimeLeftCountEat, call);

    EXPECT_EQ(counters->GetCount(key), 3);
    counters->Eat(key);
    counters->Eat(key);
    EXPECT_EQ(counters->GetCount(key), 1);
    EXPECT_EQ(counters->UsedCount(key), 2);
    EXPECT_EQ(eats, 2);
    int64_t saturday = host::DateTime(2024, 3, 9).Ticks();
    EXPECT_EQ(data->GetTimeLeftCountData(key), saturday);
    EXPECT_EQ(data->GetTimeLeftCount(key), 1);

    StepSeconds(15); // past local midnight, the game still running
    EXPECT_EQ(counters->GetCount(key), 3);
    counters->Eat(key);
    EXPECT_EQ(data->GetTimeLeftCountData(key), host::DateTime(2024, 3, 10).Ticks());
    EXPECT_EQ(data->GetTimeLeftCount(key), 2);

    // A counter last used on another day reads full after a new login, whatever it stored.
    RootModule::DestroyInstance();
    data = DataModule::Instance();
    data->SetData("TLCD10", std::to_string(saturday));
    data->SetData("TLC10", "0");
    EXPECT_EQ(TimeLeftCountModule::Instance()->GetCount(key), 3);
    TimeLeftCountModule::Instance()->Reset(key);
    EXPECT_EQ(*data->Find("TLC10"), "3");
    EXPECT_EQ(*data->Find("TLCD10"), std::to_string(saturday));
    NoticeUI::UnRegisterNotice(NoticeID::TimeLeftCountEat, call);
}

} // namespace
