/*
 * Tests the window that gives five PP for diamonds or for a watched video, within a shared daily
 * number of uses. Pressing either button closes the window whether or not it pays out, so the
 * tests open a new one for the next press. Bought PP is granted at once and shown in a reward
 * window, while video PP comes later, when the window is already gone. Notices for opened and
 * closed windows are recorded and compared in order.
 */
#include "EconomyFixture.h"

#include "base/bus/NoticeUI.h"
#include "core/economy/PPModule.h"
#include "core/items/ItemObj.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "modes/economy/PPAddFrame.h"
#include "online/sdk/AdModule.h"

using namespace NuroGame;
using economytest::EconomyTest;

namespace {

// The window without its template (no widgets): its buttons are pressed by calling their handlers. Window
// openings and closes are recorded; with no hero in play, grants go through the plain item grant.
class PPAddFrameTest : public EconomyTest {
protected:
    PPAddFrameTest() {
        // Two keys with different addresses, one for each of the two handlers bound to this
        // fixture.
        static const char addKey = 0, closeKey = 0;
        addCall = NoticeCall::Bind(this, &addKey, [this](NoticeID, Args *args) { added.push_back(*args); });
        closeCall = NoticeCall::Bind(this, &closeKey,
                                     [this](NoticeID, Args *args) { closed.push_back(ArgsTool::Get<int>(args, 0)); });
        NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, addCall);
        NoticeUI::RegisterNotice(NoticeID::FRAME_CLOSE, closeCall);
    }
    // Both handlers write to members of this class, so they are unregistered before those members
    // are destroyed.
    ~PPAddFrameTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, addCall);
        NoticeUI::UnRegisterNotice(NoticeID::FRAME_CLOSE, closeCall);
    }
    PPAddFrame *Open() {
        host::Object *window = host::Object::Create("ppadd", nullptr);
        auto *frame = window->AddComponent<PPAddFrame>();
        // This window takes no arguments beyond its id, so null is passed.
        frame->InitWithObjects(Tools::FRAME_ID_PPADD_FRAME, nullptr);
        return frame;
    }
    // The tip key of each message box opened, in order.
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const Args &a : added)
            if (ArgsTool::Get<int>(&a, 0) == Tools::FRAME_ID_TIPS)
                out.push_back(ArgsTool::Get<std::string>(&a, 2));
        return out;
    }
    // Read from the module rather than from a window, as the uses left belong to the day and carry
    // over from one window to the next.
    int Left() { return TimeLeftCountModule::Instance()->GetCount(TimeLeftCountModule::GET5PP); }

    std::vector<Args> added;
    std::vector<int> closed;
    NoticeCall addCall, closeCall;
};

} // namespace

TEST_F(PPAddFrameTest, BuyingPaysShowsAndGrantsFivePPBeyondTheCap) {
    Data().ChangeDiamond(45, CostReason::GM);
    PPAddFrame *frame = Open();
    EXPECT_EQ(frame->lefttimes, 2);
    frame->OnBuy();
    // 45 less the price of 20.
    EXPECT_EQ(Data().Diamond(), 25);
    // A new profile starts at 20, so the five are added on top of a full count and not cut off.
    EXPECT_EQ(Data().PP(), 25); // the cap is 20
    EXPECT_EQ(Left(), 1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added[0], 0), Tools::FRAME_ID_NEW_BOX_FRAME);
    EXPECT_EQ(ArgsTool::Get<int>(&added[0], 1), 6);
    auto shown = std::any_cast<ItemObjList>(added[0][2]);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(*shown[0], ItemObj(Item::PP, 0, 5));
    EXPECT_EQ(closed, (std::vector<int>{Tools::FRAME_ID_PPADD_FRAME}));
}

TEST_F(PPAddFrameTest, RefusalsChargeNothingSpendNoUseAndStillClose) {
    // Short of diamonds: the cost's own tip.
    Data().ChangeDiamond(5, CostReason::GM);
    Open()->OnBuy();
    // With 5 diamonds against a price of 20 the purchase stops at this tip; PP and the uses stay
    // as they were.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no_diamond"}));
    EXPECT_EQ(Data().Diamond(), 5);
    EXPECT_EQ(Data().PP(), 20);
    EXPECT_EQ(Left(), 2);

    // No use left today: not even a rich player pays.
    TimeLeftCountModule::Instance()->Eat(TimeLeftCountModule::GET5PP);
    // The second of two allowed uses, which leaves none for either button.
    TimeLeftCountModule::Instance()->Eat(TimeLeftCountModule::GET5PP);
    Data().ChangeDiamond(100, CostReason::GM);
    Open()->OnBuy();
    Open()->OnAd();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no_diamond", "today_finish", "today_finish"}));
    // 5 kept from the first refusal plus 100 added: the daily limit stops the purchase even though
    // the price could be paid.
    EXPECT_EQ(Data().Diamond(), 105);
    EXPECT_EQ(closed.size(), 3u);
}

TEST_F(PPAddFrameTest, VideoRewardArrivesAfterTheWindowHasClosed) {
    // No video loaded yet: the window only says so.
    SDKMap::SetAdProvider(SDKMap::AdProvider::Local);
    host::RewardedAdService::SetTiming({0.5, 1.0, 5.0});
    host::RewardedAdService::ScriptShows(
        {host::RewardedAdService::Outcome::Complete, host::RewardedAdService::Outcome::Closed});
    AdModule::Instance()->InitSDK();
    // Pressed before any time has passed, so no video is ready. The show count stays 0 and the
    // scripted outcomes remain unused.
    Open()->OnAd();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no_tv_ad"}));
    EXPECT_EQ(host::RewardedAdService::ShowCount(), 0);

    Play(2);
    Open()->OnAd();
    // The window closes as the video starts, so the reward cannot depend on the window still being
    // there.
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_EQ(host::RewardedAdService::ShowCount(), 1);
    EXPECT_EQ(host::RewardedAdService::LastPlacement(), static_cast<int>(AdModule::AdReason::PP));
    EXPECT_EQ(Data().PP(), 20) << "nothing before the end of the video";
    Play(6);
    // 20 plus 5, and one use is spent with it.
    EXPECT_EQ(Data().PP(), 25);
    EXPECT_EQ(Left(), 1);

    // A video closed before its end gives nothing.
    Play(2);
    Open()->OnAd();
    // The second video did start, so the unchanged values below come from its early close and not
    // from a refused show.
    EXPECT_EQ(host::RewardedAdService::ShowCount(), 2);
    Play(6);
    EXPECT_EQ(Data().PP(), 25);
    EXPECT_EQ(Left(), 1);
}

TEST_F(PPAddFrameTest, TimeLineTicksEverySecondFromOneSecondAfterOpening) {
    // Takes PP from 20 to 15, below the cap, so a refill of 100 seconds is running and there is a
    // time to show.
    PPModule::Instance()->DelPP(5);
    host::Object *window = host::Object::Create("ppadd", nullptr);
    auto *frame = window->AddComponent<PPAddFrame>();
    auto *line = host::Object::Create("pptime", window)->AddComponent<host::Text>();
    // Attached before InitWithObjects; the other tests leave this text unset, and the window has
    // to work without it.
    frame->pptime = host::Ref<host::Text>(line);
    frame->InitWithObjects(Tools::FRAME_ID_PPADD_FRAME, nullptr);
    StepSeconds(0.9);
    // 0.9 seconds in, the first tick has not come and the line is still empty rather than showing
    // 1:40.
    EXPECT_EQ(line->GetText(), "");
    StepSeconds(0.2);
    // 1.1 seconds after opening, the tick at one second has written 100 - 1 = 99 seconds.
    EXPECT_EQ(line->GetText(), "1:39");
    StepSeconds(1.0);
    EXPECT_EQ(line->GetText(), "1:38");
    // Closed (disabled), it stops.
    window->SetActive(false);
    StepSeconds(3.0);
    // Three more seconds would have brought the line to 1:35 had it kept ticking.
    EXPECT_EQ(line->GetText(), "1:38");
}
