/*
 * Opens the revive, next-floor, god-passage and god-statue windows of a run through the real
 * window manager and checks what a press on their buttons sets off. A test sets the mode and the
 * balances, starts recording notices, opens a window, lets it move in, and taps a button by its
 * object name. The outcome is then read from several places: the recorded notices, the offline
 * client log, the analytics calls and the profile. Recorders have to exist before the window opens
 * if the opening itself is to be counted, and half a second has to pass after a press before a
 * closed window is gone.
 */
#include "../../kit/frame/ModeScope.h"
#include "kit/frame/WindowFixture.h"

#include "core/profile/DataModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "host/net/Http.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Text.h"
#include "modes/daily/TimerLogic_StageMoney.h"
#include "modes/roguelike/NextFloorLogic.h"
#include "modes/roguelike/ReliveLogic.h"
#include "modes/roguelike/RepaireLogic.h"
#include "modes/roguelike/ToGodLogic.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/startup/ServerLogModule.h"

#include <algorithm>

using namespace NuroGame;
using uitest::ModeScope;
using uitest::NoticeLog;

namespace {

// The four windows of a run, opened by id from the shipped window table and its templates, pressed through
// their buttons by name as a player (or a script) presses them.
class InRunDialogTest : public uitest::WindowTest {
protected:
    // The client log, the analytics calls and the reachability override are shared by the whole
    // process, so they are put in a known state before a test and given back in the destructor.
    InRunDialogTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        // Offline the client log keeps its queue, so the records can be read.
        host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
        AnalyticsFacade::Clear();
    }
    // The modules go first, while the file store and the offline override they worked with are
    // still in place.
    ~InRunDialogTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Http::SetReachabilityOverride(std::nullopt);
        AnalyticsFacade::Clear();
    }
    // Takes the newest frame of that id. Null means either that no such window is open or that its
    // object carries no Logic component, so callers check the result before using it.
    template <class Logic> Logic *Window(int id) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<Logic>();
    }
    template <class Logic> Logic *OpenWindow(int id) {
        Open(Args{id});
        StepSeconds(0.5); // the move-in
        return Window<Logic>(id);
    }
    // Presses the button object of that name inside the open window.
    void Press(int id, const std::string &name) {
        auto frames = manager->FramesOf(id);
        ASSERT_FALSE(frames.empty()) << "window " << id << " is not open";
        host::Object *button = frames.back()->Window()->Find("Panel/" + name);
        ASSERT_NE(button, nullptr) << name;
        TapOn(button);
    }
    static bool Logged(const std::string &record) { return Times(record) > 0; }
    // Matches whole records, so the numbers inside the brackets count too. The queue keeps growing
    // during a test, which is why a test that repeats an action compares with a count taken
    // beforehand.
    static long Times(const std::string &record) {
        const auto &queue = ServerLogModule::Instance()->Queue();
        return std::count(queue.begin(), queue.end(), record);
    }
    // An empty text matches a call of that method with any text.
    static bool Sent(const std::string &method, const std::string &text = "") {
        for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls())
            if (c.method == method && (text.empty() || c.text == text))
                return true;
        return false;
    }
    static void SetDiamonds(int n) {
        DataModule *data = DataModule::Instance();
        // ChangeDiamond takes a difference, not a target: going from 10 to 3 passes -7.
        data->ChangeDiamond(n - data->Diamond(), CostReason::GM);
    }

    // Held as a member so that it lives as long as one test; it is destroyed after the fixture's
    // destructor body, when the registry is already gone.
    ModeScope modes;
};

TEST_F(InRunDialogTest, TheReliveWindowShowsItsPriceAndHidesTheVideoOffer) {
    ModeScope::Enter(ProcessType::Level);
    ReliveLogic *w = OpenWindow<ReliveLogic>(Tools::FRAME_ID_RELIVE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameID, Tools::FRAME_ID_RELIVE);
    EXPECT_TRUE(Logged("[9-3-3]"));
    ASSERT_TRUE(w->paymoney.Get());
    EXPECT_EQ(w->paymoney.Get()->GetText(), "d10");
    ASSERT_TRUE(w->free.Get() && w->money.Get() && w->close.Get());
    EXPECT_FALSE(w->free.Get()->GetObject()->ActiveSelf());
    EXPECT_TRUE(w->money.Get()->GetObject()->ActiveInHierarchy());
}

// The boundary case: the price is 10, so a balance of 10 has to be enough and drops to 0. The last
// number in the log record is the balance at the press, here 10.
TEST_F(InRunDialogTest, ExactlyTheReliveDiamondsPayTheReliveAndUseOneUp) {
    ModeScope::Enter(ProcessType::Level);
    SetDiamonds(10);
    LogicModule::Instance()->SetReliveTime(2);
    NoticeLog relive(NoticeID::RELIVE_HERO);
    NoticeLog closed(NoticeID::FRAME_CLOSE);
    ASSERT_NE(OpenWindow<ReliveLogic>(Tools::FRAME_ID_RELIVE), nullptr);
    Press(Tools::FRAME_ID_RELIVE, "ReliveMoney");
    EXPECT_TRUE(Logged("[9-4-1-10]"));
    EXPECT_EQ(DataModule::Instance()->Diamond(), 0);
    EXPECT_EQ(relive.calls.size(), 1u);
    EXPECT_EQ(LogicModule::Instance()->ReliveTime(), 1);
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[0], 0), Tools::FRAME_ID_RELIVE);
    EXPECT_TRUE(Sent("OnEvent", "relive_gold"));
    // The close notice comes with the press, but the frame is counted as open until its move-out
    // has run.
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_RELIVE), 0u);
}

// One diamond short of the price. Nothing may be spent or used up: the balance stays 9, both
// revives remain and no revive notice goes out.
TEST_F(InRunDialogTest, TooFewDiamondsKeepTheHeroDownAndTheWindowOpen) {
    ModeScope::Enter(ProcessType::Level);
    SetDiamonds(9);
    LogicModule::Instance()->SetReliveTime(2);
    NoticeLog relive(NoticeID::RELIVE_HERO);
    NoticeLog frames(NoticeID::ADD_FRAME);
    ASSERT_NE(OpenWindow<ReliveLogic>(Tools::FRAME_ID_RELIVE), nullptr);
    Press(Tools::FRAME_ID_RELIVE, "ReliveMoney");
    EXPECT_TRUE(Logged("[9-4-1-9]")) << "the press is logged before the balance is checked";
    EXPECT_TRUE(relive.calls.empty());
    EXPECT_EQ(DataModule::Instance()->Diamond(), 9);
    EXPECT_EQ(LogicModule::Instance()->ReliveTime(), 2);
    // The recorder was started before the window was opened, so its first entry is the revive
    // window itself and the tip is the last one.
    ASSERT_GE(frames.calls.size(), 2u);
    const Args &tip = frames.calls.back();
    EXPECT_EQ(ArgsTool::Get<int>(&tip, 0), Tools::FRAME_ID_TIPS);
    EXPECT_EQ(ArgsTool::Get<std::string>(&tip, 2), "no_diamond");
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_RELIVE), 1u);
}

// Refusing in a roguelike run sends the give-up notice and leaves the ending to the run. The other
// three modes open the result window directly with a lost result, and Level alone also ends the
// analytics stage.
TEST_F(InRunDialogTest, RefusingEndsTheRunOrShowsTheLostStageResult) {
    struct Case {
        ProcessType mode;
        bool giveUp;
        bool endsAnalyticsStage;
    };
    const Case cases[] = {{ProcessType::Level, false, true},
                          {ProcessType::Money, false, false},
                          {ProcessType::Exp, false, false},
                          {ProcessType::Roguelike, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ModeScope::EnterClosed(c.mode);
        AnalyticsFacade::Clear();
        SetDiamonds(3);
        // The countdown is started in every mode, so that its survival outside the gold stage is
        // checked as well as its removal inside it.
        TimerModule::Instance()->StartTime(TimerLogic_StageMoney::TimerName, 60.0f, [] {});
        NoticeLog giveUp(NoticeID::SETTING_GIVEUP);
        NoticeLog frames(NoticeID::ADD_FRAME);
        NoticeLog relive(NoticeID::RELIVE_HERO);
        ASSERT_NE(OpenWindow<ReliveLogic>(Tools::FRAME_ID_RELIVE), nullptr);
        Press(Tools::FRAME_ID_RELIVE, "ReliveClose");
        EXPECT_TRUE(Logged("[9-4-2-3]"));
        EXPECT_TRUE(relive.calls.empty());
        EXPECT_EQ(giveUp.calls.size(), c.giveUp ? 1u : 0u);
        std::vector<int> opened;
        for (const Args &a : frames.calls)
            opened.push_back(ArgsTool::Get<int>(&a, 0));
        if (c.giveUp) {
            EXPECT_EQ(opened, (std::vector<int>{Tools::FRAME_ID_RELIVE}));
        } else {
            ASSERT_EQ(opened, (std::vector<int>{Tools::FRAME_ID_RELIVE, Tools::FRAME_ID_RESULT}));
            const Args &result = frames.calls.back();
            ASSERT_EQ(result.size(), 3u);
            // The fallbacks (true here, -1 below) are the opposite of the expected values, so a
            // missing argument fails the check instead of passing as a default.
            EXPECT_FALSE(ArgsTool::Get<bool>(&result, 1, true));
            EXPECT_EQ(ArgsTool::Get<int>(&result, 2, -1), 0);
        }
        EXPECT_EQ(Sent("EndStage"), c.endsAnalyticsStage);
        EXPECT_EQ(TimerModule::Instance()->HasKey(TimerLogic_StageMoney::TimerName), c.mode != ProcessType::Money)
            << "only the gold stage's countdown goes";
        // The cases share the timers and the window manager, so the countdown and both windows
        // have to go before the next mode is entered.
        TimerModule::Instance()->RemoveTime(TimerLogic_StageMoney::TimerName);
        for (int id : {Tools::FRAME_ID_RESULT, Tools::FRAME_ID_RELIVE})
            Close(id);
        StepSeconds(0.5);
    }
}

// The voucher and the last revive are both used up, each going from 1 to 0, while the diamonds
// stay at 0.
TEST_F(InRunDialogTest, AVideoReliveCostsNoDiamonds) {
    ModeScope::Enter(ProcessType::Level);
    SetDiamonds(0);
    DataModule::Instance()->SetNoad(1); // a no-ad voucher stands in for the video at once
    LogicModule::Instance()->SetReliveTime(1);
    NoticeLog relive(NoticeID::RELIVE_HERO);
    ReliveLogic *w = OpenWindow<ReliveLogic>(Tools::FRAME_ID_RELIVE);
    ASSERT_NE(w, nullptr);
    w->OnFree(); // the offer is hidden; its press still works where a template shows it
    EXPECT_EQ(relive.calls.size(), 1u);
    EXPECT_EQ(LogicModule::Instance()->ReliveTime(), 0);
    EXPECT_EQ(DataModule::Instance()->Diamond(), 0);
    EXPECT_EQ(DataModule::Instance()->Noad(), 0);
}

// Each window is opened twice, closed the first time and confirmed the second. Confirming finishes
// the room with door 0, the number that stands for the passage onward rather than for a wall door.
TEST_F(InRunDialogTest, TheNextFloorAndGodPassageLeaveByDoorZeroOrLeaveTheRunAsItWas) {
    struct Case {
        int id;
        const char *next;
        const char *close;
        bool logs;
    };
    for (const Case &c : {Case{Tools::FRAME_ID_NEXT_FLOOR_TIPS, "NextFloorNext", "NextFloorClose", true},
                          Case{Tools::FRAME_ID_TOGOD, "ToGodNext", "ToGodClose", false}}) {
        SCOPED_TRACE(c.id);
        NoticeLog finish(NoticeID::FINISH_ROOM);
        NoticeLog closed(NoticeID::FRAME_CLOSE);
        // Counts taken at the start of the case, since earlier records stay in the queue.
        const long opened = Times("[6-7]"), confirmed = Times("[6-8]");
        Open(Args{c.id});
        StepSeconds(0.5);
        EXPECT_EQ(Times("[6-7]"), opened + (c.logs ? 1 : 0));
        Press(c.id, c.close);
        EXPECT_TRUE(finish.calls.empty()) << "closing leaves the player in the room";
        EXPECT_EQ(closed.calls.size(), 1u);
        StepSeconds(0.5);
        EXPECT_EQ(Open(c.id), 0u);

        Open(Args{c.id});
        StepSeconds(0.5);
        // Still the starting count: neither closing the window nor opening it again counts as
        // confirming.
        EXPECT_EQ(Times("[6-8]"), confirmed);
        Press(c.id, c.next);
        ASSERT_EQ(finish.calls.size(), 1u);
        EXPECT_EQ(ArgsTool::Get<int>(&finish.calls[0], 0, -1), 0);
        EXPECT_EQ(closed.calls.size(), 2u);
        EXPECT_EQ(Times("[6-8]"), confirmed + (c.logs ? 1 : 0));
        StepSeconds(0.5);
        EXPECT_EQ(Open(c.id), 0u);
    }
    ASSERT_NE(OpenWindow<NextFloorLogic>(Tools::FRAME_ID_NEXT_FLOOR_TIPS), nullptr);
    ASSERT_NE(OpenWindow<ToGodLogic>(Tools::FRAME_ID_TOGOD), nullptr);
}

// The press sends a single REPARE notice and closes the window; the statue's own reaction is not
// part of this test.
TEST_F(InRunDialogTest, TheGodStatueWindowAsksTheStatueToCast) {
    NoticeLog repare(NoticeID::REPARE);
    RepaireLogic *w = OpenWindow<RepaireLogic>(Tools::FRAME_ID_GODREPAIRE);
    ASSERT_NE(w, nullptr);
    Press(Tools::FRAME_ID_GODREPAIRE, "RepaireNext");
    EXPECT_EQ(repare.calls.size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_GODREPAIRE), 0u);
}

} // namespace
