/*
 * Checks that queued notices go out one at a time, and that the message box builds its buttons,
 * texts and content page from what Tools::ShowTipsFrame is given. The queue tests add notices to
 * the shared PopNoticeModule, start a run and close each window, stepping time until it is
 * destroyed and the next entry is sent. The box tests fetch the TipsLogic from the open window,
 * tap on it and look at the frame again. A close needs frames to complete, so the steps before the
 * final checks matter.
 */
#include "kit/frame/WindowFixture.h"

#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/widgets/Text.h"
#include "kit/popup/PopNoticeCloseNext.h"
#include "kit/popup/PopNoticeModule.h"
#include "kit/popup/TipsLogic.h"

#include <fstream>

using namespace NuroGame;
using host::Object;

namespace {

// The shipped window rows and templates: the message box, the connect and the rate windows.
constexpr int CONNECT = 97, RATE = 98;

class PopupTest : public uitest::WindowTest {
protected:
    // The resource roots and the template cache are static, and the content test changes both.
    // Restoring them here also covers a test that a failed ASSERT ends early.
    ~PopupTest() override {
        host::Resources::ResetRoots();
        host::Templates::ClearCache();
    }
    // Relies on the last entry of FramesOf being the window opened last. It gives null when none
    // is open, and MarkQueued does not check for that, so a window must be open before it is
    // marked.
    NuroFrame *Newest(int id) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : frames.back();
    }
    // What a queued window's template carries.
    void MarkQueued(int id) { Newest(id)->Window()->AddComponent<PopNoticeCloseNext>(); }
    // The index counts open message boxes, oldest first: with two open, Box(1) is the second. Past
    // the end the result is null.
    TipsLogic *Box(size_t index = 0) {
        auto frames = manager->FramesOf(Tools::FRAME_ID_TIPS);
        return index < frames.size() ? frames[index]->Window()->GetComponent<TipsLogic>() : nullptr;
    }
    static std::shared_ptr<ButtonData> Btn(const std::string &key, std::function<void()> fn) {
        return std::make_shared<ButtonData>(key, std::move(fn));
    }
};

TEST_F(PopupTest, QueuedWindowsOpenOneAfterAnotherAsEachIsDestroyed) {
    uitest::NoticeLog activity(NoticeID::ACTIVITY_SHOW);
    PopNoticeModule *queue = PopNoticeModule::Instance();
    queue->AddFrameNotice(Pop(NoticeID::ADD_FRAME, Args{CONNECT}));
    queue->AddFrameNotice(Pop(NoticeID::ADD_FRAME, Args{RATE}));
    EXPECT_EQ(Open(CONNECT), 0u); // nothing goes before the run starts

    queue->StartShowFrames();
    EXPECT_EQ(Open(CONNECT), 1u);
    EXPECT_EQ(Open(RATE), 0u);
    MarkQueued(CONNECT);
    // Queued during the run: sent in its turn.
    queue->AddFrameNotice(Pop(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TIPS, std::string("tips"), std::string("x")}));
    // This entry opens no window, so nothing will be closed to move the queue on after it; the
    // test has to send PopNext itself at the end.
    queue->AddFrameNotice(Pop(NoticeID::ACTIVITY_SHOW, Args{3}));

    StepSeconds(1);
    EXPECT_EQ(Open(RATE), 0u); // the first is still open
    Close(CONNECT);
    EXPECT_EQ(Open(RATE), 0u); // closing is not enough: the shell must be gone
    StepSeconds(0.5);
    EXPECT_EQ(Open(CONNECT), 0u);
    EXPECT_EQ(Open(RATE), 1u);
    EXPECT_EQ(Open(Tools::FRAME_ID_TIPS), 0u);

    MarkQueued(RATE);
    Close(RATE);
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_TIPS), 1u);
    EXPECT_TRUE(activity.calls.empty());

    MarkQueued(Tools::FRAME_ID_TIPS);
    Close(Tools::FRAME_ID_TIPS);
    StepSeconds(0.5);
    ASSERT_EQ(activity.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&activity.calls[0], 0), 3);
    // Sending the last entry does not end the run. It ends when the following PopNext finds
    // nothing left to send.
    EXPECT_TRUE(queue->Listening());
    // A notice that shows nothing moves the queue on itself; the empty queue ends the run.
    NoticeUI::Broadcast(NoticeID::PopNext);
    EXPECT_FALSE(queue->Listening());
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(PopupTest, PopNextOutsideARunAndAnEmptyRunShowNothing) {
    uitest::NoticeLog activity(NoticeID::ACTIVITY_SHOW);
    PopNoticeModule *queue = PopNoticeModule::Instance();
    queue->StartShowFrames();
    EXPECT_FALSE(queue->Listening());
    queue->AddFrameNotice(Pop(NoticeID::ACTIVITY_SHOW, Args{1}));
    NoticeUI::Broadcast(NoticeID::PopNext); // e.g. a queued-kind window closed at another time
    EXPECT_TRUE(activity.calls.empty());
    // The entry must still be there: a PopNext outside a run neither sends nor drops it, so the
    // next run can send it.
    EXPECT_EQ(queue->Count(), 1u);
    queue->StartShowFrames();
    // A run sends its first entry inside StartShowFrames, without waiting for a frame.
    EXPECT_EQ(activity.calls.size(), 1u);
}

TEST_F(PopupTest, ABoxWithoutButtonsClosesOnTheBackgroundAndShowsItsTexts) {
    Tools::ShowTipsFrame("tips", "not_yet");
    TipsLogic *box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title.Get()->GetText(), "Notice");
    EXPECT_EQ(box->text.Get()->GetText(), "Not available yet");
    EXPECT_TRUE(box->Buttons().empty());
    StepSeconds(0.5);
    Tap({375, 100}); // beside the box
    // The tap only starts the close. The frame is still listed, which is why front() can be read
    // here, and is gone after the next half second.
    EXPECT_TRUE(manager->FramesOf(Tools::FRAME_ID_TIPS).front()->IsClosing);
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_TIPS), 0u);
}

TEST_F(PopupTest, ButtonsRunTheirActionsAndOnlyTheyCanLeaveTheBox) {
    std::vector<std::string> pressed;
    // An empty first button: only the second is made, and the background no longer closes.
    Tools::ShowTipsFrame("tips", "today_finish", nullptr, Btn("ok", [&] { pressed.push_back("ok"); }));
    TipsLogic *box = Box();
    ASSERT_EQ(box->Buttons().size(), 1u);
    host::Button *ok = box->Buttons()[0].Get();
    EXPECT_TRUE(ok->GetObject()->ActiveInHierarchy());
    // tempbtn stays inactive, so the button on show is a separate object.
    EXPECT_FALSE(box->tempbtn.Get()->GetObject()->ActiveSelf());
    StepSeconds(0.5);
    Tap({375, 100});
    EXPECT_FALSE(manager->FramesOf(Tools::FRAME_ID_TIPS).front()->IsClosing);
    // A button does not close the box by itself.
    TapOn(ok->GetObject());
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(manager->FramesOf(Tools::FRAME_ID_TIPS).front()->IsClosing);
}

TEST_F(PopupTest, TwoButtonsInOrderAndOneCloseFromAButtonClosesEveryBox) {
    std::vector<std::string> pressed;
    Tools::ShowTipsFrame("tips", "first", nullptr, nullptr);
    Tools::ShowTipsFrame("system_tips", "second",
                         Btn("ok",
                             [&] {
                                 pressed.push_back("ok");
                                 NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_TIPS});
                             }),
                         Btn("cancel", [&] { pressed.push_back("cancel"); }));
    ASSERT_EQ(Open(Tools::FRAME_ID_TIPS), 2u);
    EXPECT_TRUE(Box(0)->Buttons().empty());
    TipsLogic *box = Box(1);
    ASSERT_EQ(box->Buttons().size(), 2u);
    host::Object *first = box->Buttons()[0].Get()->GetObject();
    host::Object *second = box->Buttons()[1].Get()->GetObject();
    EXPECT_LT(first->SiblingIndex(), second->SiblingIndex());
    EXPECT_EQ(first->GetComponentInChildren<host::Text>()->GetText(), "ok"); // a key without a row shows itself
    StepSeconds(0.5);
    // The order of the taps matters: the "ok" action closes both boxes, so "cancel" has to be
    // tapped while they are still open.
    TapOn(second);
    TapOn(first);
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "ok"}));
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_TIPS), 0u);
}

TEST_F(PopupTest, AContentTemplateReplacesTheTextAndSizesTheBox) {
    auto root = dataDir.Path() / "res";
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "TestContent.json")
        << R"({"name": "TestContent", "rect": {"sizeDelta": [300, 200]}})";
    auto roots = host::Resources::Roots();
    // The test folder is added in front of the existing roots instead of replacing them, because
    // the message box itself still has to load from those.
    roots.insert(roots.begin(), root);
    host::Resources::SetRoots(roots);
    host::Templates::ClearCache();

    Tools::ShowTipsFrame("tips", "x", Btn("ok", [] {}), nullptr, "Prefabs/TestContent");
    TipsLogic *box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Obj.Get()->ChildCount(), 1u);
    EXPECT_FALSE(box->text.Get()->GetObject()->ActiveSelf());
    // The frame is sized from the content plus a border: 300 + 52 = 352 wide and 200 + 65 = 265
    // high.
    auto *frameRect = box->Obj.Get()->Parent()->GetComponent<host::RectTransform>();
    EXPECT_EQ(frameRect->Size().x, 352);
    EXPECT_EQ(frameRect->Size().y, 265);
    // A missing content page is logged and the text stays.
    Tools::ShowTipsFrame("tips", "x", Btn("ok", [] {}), nullptr, "Prefabs/NoSuchContent");
    EXPECT_TRUE(Box(1)->text.Get()->GetObject()->ActiveSelf());
    EXPECT_TRUE(log.HasError("NoSuchContent"));
}

} // namespace
