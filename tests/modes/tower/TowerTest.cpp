/*
 * Runs the climbing tower, the gold stage and the experience stage as a player would, by sending
 * notices to the running mode and stepping time, then checks the windows asked for, the money paid
 * and the values stored. The fixture writes its own stage tables once, so the amounts expected in
 * the tests follow from those rows. Score, entry ladder, start floor and payout rounding are pure
 * calculations and are checked directly with tables of cases. The courier test covers travel times
 * on the pinned device clock and their return from storage.
 */
#include "../logic/ModeFixture.h"

#include "core/storage/StorageModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/ItemObjTools.h"
#include "host/codec/Base64.h"
#include "modes/daily/ProcessExp.h"
#include "modes/daily/ProcessMoney.h"
#include "modes/tower/ProcessTower.h"
#include "modes/tower/SelectTowerLogic.h"
#include "modes/tower/TowerResultLogic.h"
#include "online/live/Status.h"
#include "tables/rows/stages/TowerDayData.h"
#include "tables/rows/stages/ZZZ_StageMoney.h"
#include "tables/rows/stages/ZZZ_StageTower.h"
#include "world/courier/ExpressModule.h"

using namespace modetest;

namespace {

// Floors 1 to 6 on the fixture's rooms: waves of roster 1001, the boss roster 1002, the enemy drops of group
// 901 (12 gold) and the chest of group 900 (3 diamonds, 40 gold, materials). One tower day, theme 3.
// Gold stage 1: room 10101, 60 s, half a gold per point of damage.
void WriteTowerTables(const std::filesystem::path &root) {
    nurotest::TableAssets assets(root);
    std::vector<ZZZ_StageTower> floors;
    for (int f = 1; f <= 6; ++f) {
        // The floors differ only in index and name, so any floor pays the same chest and enemy
        // drops. Sums over several floors are then plain multiples, such as four skipped floors
        // giving 4 * (40 + 12) = 208 gold.
        ZZZ_StageTower t;
        t.Index = f;
        t.StageName = "floor_" + std::to_string(f);
        t.Room = 10101;
        t.EnimyTag = 1001;
        t.BossTag = 1002;
        t.EnimyDropGroupID = 901;
        t.DropGroupID = 900;
        t.WeaponLevel = 1;
        floors.push_back(t);
    }
    assets.Write(floors);
    TowerDayData day;
    day.Index = 0;
    day.ThemeID = 3;
    day.EnimyClothesGroup = 0;
    assets.Write(std::vector<TowerDayData>{day});
    ZZZ_StageMoney money;
    money.Index = 1;
    money.StageName = "money_1";
    money.RoomID = 10101;
    money.TimeCount = 60.0f;
    money.HurtToMoney = 0.5f;
    assets.Write(std::vector<ZZZ_StageMoney>{money});
}

class TowerTest : public ModeTest {
protected:
    // This hides the fixture's static setup of the same name, so it has to call it itself, and
    // does so before the tower rows are written under the root. The static flag keeps the writing
    // to once per process even if the suite is set up again.
    static void SetUpTestSuite() {
        ModeTest::SetUpTestSuite();
        static bool written = false;
        if (!written)
            WriteTowerTables(Root().Path());
        written = true;
    }
    // Null when the current process is not a tower climb, which is why tests assert on it after
    // entering.
    ProcessTower *Tower() { return dynamic_cast<ProcessTower *>(Logic().Process()); }
    int Count(int frame) const {
        const std::vector<int> frames = probe.Frames();
        return static_cast<int>(std::count(frames.begin(), frames.end(), frame));
    }
    // Later matches overwrite earlier ones, so the newest request for that window wins; null means
    // it was not asked for. The default of -1 keeps a notice without a window id from matching.
    // The result points at the probe's own record, not at a copy.
    const Heard *LastFrame(int frame) const {
        const Heard *last = nullptr;
        for (const Heard *h : probe.Of(NoticeID::ADD_FRAME))
            if (ArgsTool::Get<int>(&h->args, 0, -1) == frame)
                last = h;
        return last;
    }
};

// The score is floor * 10000, plus 1000 for each finished wave, plus 1000 divided by the seconds
// taken (never fewer than ten), plus 5 per kill. The wave being fought counts only once the floor
// is passed: passnum 3 gives 2000 when not passed and 3000 when passed. The quotient is cut to a
// whole number, so 333 seconds give 3.
TEST_F(TowerTest, ScoreCountsFloorWavesSpeedAndKills) {
    struct Case {
        int floor, passnum;
        bool passed;
        float time;
        int kills;
        int64_t score;
    } cases[] = {
        {12, 3, false, 40.0f, 30, 120000 + 2000 + 25 + 150},
        {12, 3, true, 8.0f, 30, 120000 + 3000 + 100 + 150}, // under ten seconds counts as ten
        {1, 1, false, 0.0f, 0, 10000 + 0 + 100},
        {30, 2, true, 333.0f, 7, 300000 + 2000 + 3 + 35},
    };
    for (const Case &c : cases) {
        TowerRoomObj record;
        record.passnum = c.passnum;
        record.passed = c.passed;
        record.time = c.time;
        record.killnum = c.kills;
        EXPECT_EQ(ProcessTower::Score(c.floor, record), c.score) << c.floor << " " << c.passnum << " " << c.time;
    }
}

// Starting at floor 5 skips floors 1 to 4, and the begin chest makes up for them. The fixed level
// of 15 is read back from the heroes module after the climb has been entered.
TEST_F(TowerTest, AClimbFromFloorFiveFightsAtTheFixedLevelAndTheBeginChestPaysTheSkippedFloorsOnce) {
    if (!HerosModule::Instance()->HasHero(Hero))
        HerosModule::Instance()->buy_hero(Hero);
    Enter(ProcessType::Tower, 5);
    ASSERT_NE(Tower(), nullptr);
    EXPECT_EQ(Logic().ReliveTime(), 0);
    EXPECT_EQ(HerosModule::Instance()->GetHeroLv(Hero), 15);
    EXPECT_EQ(Data().TopTower(), 5) << "the best floor is recorded on entering it";
    ASSERT_EQ(RoomsBuilt(), 1);
    EXPECT_EQ(Inits().back().theme, 3) << "the day's theme";
    // Roster 1001 (3 + 1) and the boss wave of 1002 (1) after it.
    EXPECT_EQ(EnimyCounts().back(), 5);
    ASSERT_EQ(LastWaves().size(), 3u);
    ASSERT_NE(Tower()->Current(), nullptr);
    EXPECT_TRUE(Tower()->Current()->begindrop);

    // Taken before the chest is opened, so the checks measure only what the chest pays, whatever
    // was owned earlier.
    const int gold = Data().Gold(), diamonds = Data().Diamond();
    Send(NoticeID::TOWER_OPEN_BEGINBOX);
    ASSERT_EQ(Count(Tools::FRAME_ID_NEW_BOX_FRAME), 1);
    // Floors 1 to 4, each its chest (diamonds, gold, materials) and its enemy drops (12 gold), unmerged.
    const Heard *box = LastFrame(Tools::FRAME_ID_NEW_BOX_FRAME);
    // The pointer form of any_cast gives null on another type instead of throwing, so a changed
    // argument shows up as a failed assertion.
    const auto *shown = std::any_cast<ItemObjList>(&box->args[2]);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Data().Gold() - gold, 4 * (40 + 12));
    EXPECT_EQ(Data().Diamond() - diamonds, 4 * 3);
    // Only a lower bound: four floors with at least three entries each. Merging equal items across
    // floors would drop the list below it.
    EXPECT_GE(shown->size(), 12u);
    EXPECT_TRUE(Tower()->Current()->beginboxopen);
    EXPECT_EQ(Tower()->maxskipleveldrop, 0);

    Send(NoticeID::TOWER_OPEN_BEGINBOX);
    EXPECT_EQ(Count(Tools::FRAME_ID_NEW_BOX_FRAME), 1) << "a second open gives nothing";
    EXPECT_EQ(Data().Gold() - gold, 4 * (40 + 12));
}

// The begin chest pays for the floors below the start, and below floor 1 there are none. The open
// notice must then be ignored: no window and no gold.
TEST_F(TowerTest, FromFloorOneThereIsNoBeginChest) {
    Enter(ProcessType::Tower, 1);
    ASSERT_NE(Tower(), nullptr);
    EXPECT_FALSE(Tower()->Current()->begindrop);
    const int gold = Data().Gold();
    Send(NoticeID::TOWER_OPEN_BEGINBOX);
    EXPECT_EQ(Count(Tools::FRAME_ID_NEW_BOX_FRAME), 0);
    EXPECT_EQ(Data().Gold(), gold);
}

TEST_F(TowerTest, ClearingAFloorOpensTheWayUpAndTheTopFloorEndsWithAWonResult) {
    Enter(ProcessType::Tower, 5);
    // The argument is the wave's index from zero, while passnum counts from one, so index 1 leaves
    // passnum at 2.
    Send(NoticeID::TOWER_START_PASS, Args{0});
    Send(NoticeID::TOWER_START_PASS, Args{1});
    EXPECT_EQ(Tower()->Current()->passnum, 2);
    Send(NoticeID::CLEAR_ROOM);
    EXPECT_TRUE(Tower()->Current()->passed);
    ASSERT_FALSE(probe.Of(NoticeID::DOOR_EVENT).empty());
    Send(NoticeID::FINISH_ROOM, Args{1});
    // The next floor's scene loads during this step, as with the rooms of a stage.
    Step();
    EXPECT_EQ(Tower()->Floor(), 6);
    EXPECT_EQ(Data().TopTower(), 6);
    EXPECT_FALSE(Tower()->Current()->passed) << "a new record for the new floor";

    // Floor 6 is the top: no way up, the result 3.5 s after the boss window.
    Send(NoticeID::CLEAR_ROOM);
    // Clearing the top floor leaves the floor record unpassed, since there is no floor to go on
    // to. The win is carried by the result's own passed flag, checked below.
    EXPECT_FALSE(Tower()->Current()->passed);
    EXPECT_EQ(Count(Tools::FRAME_ID_BOSS_DEAD), 1);
    EXPECT_EQ(Count(Tools::FRAME_ID_TOWER_RESULT), 0);
    StepSeconds(3.6f);
    const Heard *result = LastFrame(Tools::FRAME_ID_TOWER_RESULT);
    ASSERT_NE(result, nullptr);
    auto record = ArgsTool::GetRecord<TowerResultLogic::TowerResultData>(&result->args, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->passed);
    EXPECT_EQ(record->floor, 6);
    EXPECT_EQ(record->passnum, 1);
    // No wave start was sent on this floor, so passnum is still 1 and its unfinished wave adds
    // nothing. The 100 is the full speed bonus, as the time is under ten seconds: 60000 + 0 + 100.
    EXPECT_EQ(record->score, 60000 + 0 + 100);
    EXPECT_EQ(ArgsTool::Get<int>(&result->args, 2, 0), 3);
}

TEST_F(TowerTest, GivingUpEndsTheClimbAtOnceAsLost) {
    Enter(ProcessType::Tower, 2);
    Send(NoticeID::EnimyDead);
    Send(NoticeID::EnimyDead);
    // No time is stepped between this and the check, so the result has to open within the notice
    // itself, without the 3.5 second wait of a win.
    Send(NoticeID::SETTING_GIVEUP);
    const Heard *result = LastFrame(Tools::FRAME_ID_TOWER_RESULT);
    ASSERT_NE(result, nullptr);
    auto record = ArgsTool::GetRecord<TowerResultLogic::TowerResultData>(&result->args, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->passed);
    EXPECT_EQ(record->kills, 2);
    // Floor 2 gives 20000, the unfinished first wave 0, the short time 100 and two kills 2 * 5 =
    // 10.
    EXPECT_EQ(record->score, 20000 + 0 + 100 + 10);
}

// The delayed win and the give-up both lead to the result, so whichever comes first must close the
// climb for the other. Giving up here brings the pending result forward and keeps it a win.
TEST_F(TowerTest, AClimbEndsOnceWhenTheTopFloorIsClearedAndThenGivenUp) {
    Enter(ProcessType::Tower, 6);
    Send(NoticeID::CLEAR_ROOM);
    StepSeconds(1.0f);
    Send(NoticeID::SETTING_GIVEUP); // within the 3.5 s before the won result
    ASSERT_EQ(Count(Tools::FRAME_ID_TOWER_RESULT), 1);
    auto record =
        ArgsTool::GetRecord<TowerResultLogic::TowerResultData>(&LastFrame(Tools::FRAME_ID_TOWER_RESULT)->args, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->passed) << "the top floor was cleared";
    const size_t overs = probe.Of(NoticeID::BATTLE_OVER).size();
    // One second has already gone by, so this passes the 3.5 second mark at which the delayed
    // result would have opened. The second give-up then checks that an ended climb stays ended.
    StepSeconds(3.0f);
    Send(NoticeID::SETTING_GIVEUP);
    EXPECT_EQ(Count(Tools::FRAME_ID_TOWER_RESULT), 1) << "no second result";
    EXPECT_EQ(probe.Of(NoticeID::BATTLE_OVER).size(), overs) << "no late battle end";
}

// The limit is inclusive and holds for attack and health separately: 1000 with 1000 passes, while
// 1001 in either fails however small the other is. A new best must also be strictly higher than
// the stored one.
TEST_F(TowerTest, ANewBestIsKeptOnlyWhenTheSnapshotPassesTheCheck) {
    TowerResultLogic::TowerResultData record;
    Status status;
    for (auto [atk, hp, ok] : {std::tuple{1000, 1000, true}, {1001, 10, false}, {10, 1001, false}}) {
        status.Weapon_ATK = atk;
        status.Weapon_HP = hp;
        EXPECT_EQ(CheckScore::IsOK(record, status), ok) << atk << " " << hp;
    }
    Data().SetHistoryHS(50000);
    record.score = 50000;
    TowerResultLogic::KeepBest(record);
    EXPECT_EQ(Data().HistoryHS(), 50000);
    EXPECT_TRUE(Data().Status().empty()) << "an equal score builds no snapshot";
    record.score = 61234;
    record.floor = 6;
    TowerResultLogic::KeepBest(record);
    EXPECT_EQ(Data().HistoryHS(), 61234);
    // The board reads the stored value as Base64 of the snapshot's JSON, once.
    const nlohmann::json stored = nlohmann::json::parse(Data().Status(), nullptr, false);
    // Parsing above was told not to throw, so bad text yields a discarded value that fails here
    // with the text printed.
    ASSERT_TRUE(stored.is_object()) << Data().Status();
    EXPECT_EQ(stored.value("Floor", 0), 6);
    const std::string *raw = Data().Find("status");
    ASSERT_NE(raw, nullptr);
    // The raw stored text must become JSON after a single decoding. Encoding it twice would leave
    // Base64 text here and make the parse throw.
    EXPECT_EQ(nlohmann::json::parse(host::Base64::DecodeOrThrow(*raw)).value("Floor", 0), 6);
}

// Each day has one free entry and two paid ones, and the card adds a second free entry in front of
// the paid ones, moving them up by one. With one entry used, cost 8 applies without the card and
// nothing with it. A refused entry also has cost 0, so the cost alone does not tell free from
// refused.
TEST_F(TowerTest, TheDailyLadderOfTowerEntries) {
    struct Case {
        int used;
        bool card;
        bool allowed;
        int cost;
        const char *event;
    } cases[] = {
        {0, false, true, 0, "EnterTowerFree"},
        {1, false, true, 8, "EnterTower100"},
        {2, false, true, 9, "EnterTower200"},
        {3, false, false, 0, ""},
        {0, true, true, 0, "EnterTowerFree"},
        {1, true, true, 0, "EnterTowerVIP"},
        {2, true, true, 8, "EnterTower100"},
        {3, true, true, 9, "EnterTower200"},
        {4, true, false, 0, ""},
    };
    for (const Case &c : cases) {
        SelectTowerLogic::Entry e = SelectTowerLogic::Ladder(c.used, c.card);
        EXPECT_EQ(e.allowed, c.allowed) << c.used << c.card;
        EXPECT_EQ(e.costID, c.cost) << c.used << c.card;
        EXPECT_EQ(e.event, c.event) << c.used << c.card;
    }
    // A climb starts three floors below the best one, but not below floor 1: a best of 12 starts
    // at 9, and a best of 4 or less at 1.
    for (auto [top, floor] : {std::pair{0, 1}, {4, 1}, {5, 2}, {12, 9}})
        EXPECT_EQ(SelectTowerLogic::StartFloor(top), floor) << top;
}

// Each hit is turned into gold and cut to a whole number by itself: 7.9 * 0.5 = 3.95 pays 3, and
// 1.5 * 0.5 = 0.75 pays nothing.
TEST_F(TowerTest, TheGoldStagePaysDamageAgainstItsCountdownAndTheEndCountsAsWon) {
    EXPECT_EQ(ProcessMoney::GoldFor(0.5f, 7.9f), 3);
    EXPECT_EQ(ProcessMoney::GoldFor(0.5f, 1.5f), 0);
    // The countdown runs on the device clock, which the test clock moves.
    DeviceClock::Pin(1'700'000'000'000);
    Enter(ProcessType::Money, 1);
    auto *money = dynamic_cast<ProcessMoney *>(Logic().Process());
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->hurt_to_money, 0.5f);
    EXPECT_EQ(Count(Tools::FRAME_ID_TimerStageMoney), 1);
    const int gold = Data().Gold();
    Send(NoticeID::BATTLEEVENT_HURTENIMY, Args{7.9f});
    Send(NoticeID::BATTLEEVENT_HURTENIMY, Args{1.5f});
    // The fractions of separate hits are not saved up. Together the two hits would be worth 4.7
    // and pay 4, but the gold grows by 3.
    EXPECT_EQ(Data().Gold() - gold, 3);

    EXPECT_FALSE(TimerModule::Instance()->HasKey(ProcessMoney::timerkey)) << "the countdown waits for the activation";
    Send(NoticeID::ACTIVE_ROOM);
    ASSERT_TRUE(TimerModule::Instance()->HasKey(ProcessMoney::timerkey));
    // One second past the 60 second countdown, so its end is reached whatever the step size.
    // Running out of time is how this stage is won, and its timer key must be gone afterwards.
    StepSeconds(61.0f);
    EXPECT_EQ(Count(Tools::FRAME_ID_BOSS_DEAD), 0);
    const Heard *result = LastFrame(Tools::FRAME_ID_MONEY_RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(ArgsTool::Get<bool>(&result->args, 1, false));
    EXPECT_EQ(ArgsTool::Get<int>(&result->args, 2, 0), 6);
    EXPECT_FALSE(TimerModule::Instance()->HasKey(ProcessMoney::timerkey));
    DeviceClock::Unpin();
}

// The experience is cut to a whole number, 1.5 * 101 = 151.5 becoming 151, and then shared out
// without loss. Four enemies get 37 each and the remaining 3 go one each to the first three.
TEST_F(TowerTest, TheExperienceStageSpreadsTheLevelsExperienceOverTheEnemies) {
    const int exp = ProcessExp::ExpFor(1.5f, 101);
    EXPECT_EQ(exp, 151);
    std::map<int, ItemObjList> parts = ItemObjTools::Part(ItemObjList{MakeItem(2, 0, exp)}, 4);
    std::vector<int> amounts;
    for (auto &[at, list] : parts)
        for (const ItemObjPtr &item : list)
            amounts.push_back(item->itemValue);
    EXPECT_EQ(amounts, (std::vector<int>{38, 38, 38, 37}));
    EXPECT_EQ(ProcessExp::ExpFor(0.001f, 101), 0);
}

// The clock is pinned, so the spans can be compared exactly and change only when the test shifts
// the time.
TEST_F(TowerTest, CouriersTravelFiveMinutesAndMoreAreBoughtReadyAtOnce) {
    DeviceClock::Pin(1'700'000'000'000);
    ExpressModule *express = ExpressModule::Instance();
    EXPECT_EQ(express->GetCount(), 1);
    EXPECT_EQ(express->GetSpan(0).Ticks(), 0) << "the first courier is ready from the start";
    // Only one courier is owned, so index 1 is a slot not bought yet. It reports 240 hours rather
    // than zero, which would read as ready.
    EXPECT_EQ(express->GetSpan(1), host::TimeSpan::FromHours(240));
    express->Pickup(0);
    EXPECT_EQ(express->GetSpan(0), host::TimeSpan::FromMinutes(5));
    DeviceClock::Shift(60);
    EXPECT_EQ(express->GetSpan(0), host::TimeSpan::FromMinutes(4));
    express->BuyCD(0);
    EXPECT_EQ(express->GetSpan(0).Ticks(), 0);
    // Sends the first courier off again, so that a running trip is in the store when the module is
    // rebuilt below.
    express->Pickup(0);
    express->BuyExpress();
    EXPECT_EQ(express->GetCount(), 2);
    EXPECT_EQ(express->GetSpan(1).Ticks(), 0);

    // What was stored comes back; slots without a stored time are ready.
    StorageModule::SaveInt(StorageKey::ExpressNum, 3);
    // Destroying the registry forces the module to be built anew from storage. The old pointer
    // must not be used after this, so it is fetched again.
    RootModule::DestroyInstance();
    express = ExpressModule::Instance();
    EXPECT_EQ(express->GetCount(), 3);
    // The clock has not moved since the last pickup, so the restored trip still has its full five
    // minutes.
    EXPECT_EQ(express->GetSpan(0), host::TimeSpan::FromMinutes(5));
    EXPECT_EQ(express->GetSpan(2).Ticks(), 0);
    DeviceClock::Unpin();
}

} // namespace
