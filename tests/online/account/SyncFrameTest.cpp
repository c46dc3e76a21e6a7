/*
 * Drives the dialog, error line and waiting indicator of SyncFrame inside the window fixture and
 * checks what a player would see. Each test gets the frame from Sync(), triggers it through
 * Tools::ShowSyncWindow, a SYNC_ERROR broadcast or NetworkErrorModule, then reads the frame's
 * objects directly. Dialog and error changes are expected at once, while the waiting indicator,
 * and the button list after a press, are read only after a Step().
 */
#include "kit/frame/WindowFixture.h"

#include "core/locale/LocalModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "host/widgets/Text.h"
#include "online/server/NetworkErrorModule.h"
#include "online/server/SyncFrame.h"

using namespace NuroGame;

namespace {

class SyncFrameTest : public uitest::WindowTest {
protected:
    // Null when no sync frame exists, so each test asserts the result before using it.
    SyncFrame *Sync() {
        auto frames = manager->FramesOf(Tools::FRAME_ID_SYNC);
        return frames.empty() ? nullptr : frames[0]->Window()->GetComponent<SyncFrame>();
    }
    // The key is a text key: the tests expect its LocalModule::Local form on the button. Without
    // fn there is only a label to check.
    static std::shared_ptr<ButtonData> Btn(const std::string &key, std::function<void()> fn = nullptr) {
        return std::make_shared<ButtonData>(key, std::move(fn));
    }
    static std::string Label(host::Button *b) {
        auto *t = b->GetObject()->GetComponentInChildren<host::Text>(true);
        return t ? t->GetText() : "";
    }
};

TEST_F(SyncFrameTest, BuiltByTheManagerHiddenUntilAsked) {
    SyncFrame *sync = Sync();
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(sync->windowobj->ActiveSelf());
    EXPECT_FALSE(sync->errorobj->ActiveSelf());
    EXPECT_FALSE(sync->waitingobj->ActiveSelf());
    // Above every other window, whatever opens later.
    Open(Args{Tools::FRAME_ID_TIPS, std::string("tips"), std::string("x")});
    Step();
    EXPECT_EQ(Stack().back(), Tools::FRAME_ID_SYNC);
}

TEST_F(SyncFrameTest, DialogShowsItsButtonsAndANewOneReplacesThem) {
    SyncFrame *sync = Sync();
    ASSERT_NE(sync, nullptr);
    Tools::ShowSyncWindow("tips", "get_ip_wrong2", Btn("retry"));
    EXPECT_TRUE(sync->windowobj->ActiveSelf());
    EXPECT_EQ(sync->windowtitle->GetText(), LocalModule::Local("tips"));
    ASSERT_EQ(sync->Buttons().size(), 1u);
    EXPECT_EQ(Label(sync->Buttons()[0]), LocalModule::Local("retry"));

    Tools::ShowSyncWindow("error", "Connect:refused", Btn("retry"), Btn("break_off"), Btn("third"));
    auto buttons = sync->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(Label(buttons[0]), LocalModule::Local("retry"));
    EXPECT_EQ(Label(buttons[1]), LocalModule::Local("break_off"));
    EXPECT_EQ(Label(buttons[2]), LocalModule::Local("third"));
    EXPECT_EQ(sync->windowtext->GetText(), LocalModule::Local("Connect:refused"));
}

TEST_F(SyncFrameTest, PressingHidesTheDialogBeforeTheActionSoTheActionMayOpenAnother) {
    SyncFrame *sync = Sync();
    ASSERT_NE(sync, nullptr);
    bool hiddenWhenRun = false;
    int secondPressed = 0;
    // The action opens the second dialog from inside the first one's click. If hiding came after
    // the action, it would close that second dialog too, so the window state is recorded from
    // within the action. The lambdas refer to locals, so both clicks must happen before the test
    // returns.
    Tools::ShowSyncWindow("error", "first", Btn("retry", [&] {
                              hiddenWhenRun = !sync->windowobj->ActiveSelf();
                              Tools::ShowSyncWindow("notice", "second", Btn("break_off", [&] { ++secondPressed; }));
                          }));
    sync->Buttons()[0]->Click();
    EXPECT_TRUE(hiddenWhenRun);
    EXPECT_TRUE(sync->windowobj->ActiveSelf());
    EXPECT_EQ(sync->windowtext->GetText(), LocalModule::Local("second"));
    Step(); // the pressed button's object goes at the end of the frame
    ASSERT_EQ(sync->Buttons().size(), 1u);
    sync->Buttons()[0]->Click();
    EXPECT_EQ(secondPressed, 1);
    EXPECT_FALSE(sync->windowobj->ActiveSelf());
}

TEST_F(SyncFrameTest, ErrorLineHidesWhenTheFirstWaitEnds) {
    SyncFrame *sync = Sync();
    ASSERT_NE(sync, nullptr);
    NoticeUI::Broadcast(NoticeID::SYNC_ERROR, Args{std::string("first")});
    EXPECT_TRUE(sync->errorobj->ActiveSelf());
    StepSeconds(1.0);
    // A second error swaps the text without restarting the wait. Counted from the first broadcast,
    // the line is still up at 1.0 + 0.9 = 1.9 seconds and gone at 2.1; a restarted wait would hold
    // it until about 3.0.
    NoticeUI::Broadcast(NoticeID::SYNC_ERROR, Args{std::string("second")});
    EXPECT_EQ(sync->errortext->GetText(), LocalModule::Local("second"));
    // The line runs on real time: a paused game still hides it.
    host::Time::SetTimeScale(0);
    StepSeconds(0.9);
    EXPECT_TRUE(sync->errorobj->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(sync->errorobj->ActiveSelf());
}

TEST_F(SyncFrameTest, WaitingIndicatorFollowsTheWaitingCalls) {
    SyncFrame *sync = Sync();
    ASSERT_NE(sync, nullptr);
    NetworkErrorModule *waits = NetworkErrorModule::Instance();
    Step();
    EXPECT_FALSE(sync->waitingobj->ActiveSelf());
    // Waits are told apart by number: ending 4 leaves 7 pending, ending the unknown 99 changes
    // nothing, and ending 7 hides the indicator.
    waits->AddWaiting(4);
    waits->AddWaiting(7);
    Step();
    EXPECT_TRUE(sync->waitingobj->ActiveSelf());
    waits->StopWaiting(4);
    waits->StopWaiting(99);
    Step();
    EXPECT_TRUE(sync->waitingobj->ActiveSelf());
    waits->StopWaiting(7);
    Step();
    EXPECT_FALSE(sync->waitingobj->ActiveSelf());
}

} // namespace
