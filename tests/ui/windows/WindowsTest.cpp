/*
 * Checks the small single-purpose windows: timed banners, the waiting window, the connect and rate
 * windows, name entry and the level-up animation. Each test opens a window by id with positional
 * arguments, steps the clock or presses a control, and then asks the manager whether the frame is
 * closing or gone. Banner rows come from a table written to a temporary folder that is put ahead
 * of the other resource roots before the tests run. Channel, platform bridge and pause count are
 * shared by the whole process, so the tests set them explicitly and the fixture resets the first
 * two around each test.
 */
#include "kit/frame/WindowFixture.h"

#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/platform/AndroidBridge.h"
#include "host/scene/Resources.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"
#include "online/account/ChannelSDK.h"
#include "tables/rows/economy/MainBoxData.h"
#include "tables/rows/maps/ZZZ_TitleData.h"
#include "tables/rows/windows/ArmatrueFrameData.h"
#include "ui/windows/ArmatrueLogic.h"
#include "ui/windows/InputNameLogic.h"
#include "ui/windows/LoadingLogic.h"
#include "ui/windows/RateFrame.h"
#include "ui/windows/TitleMoneyLogic.h"
#include "ui/windows/TitletipsLogic.h"
#include "ui/windows/TitletipsTowerLogic.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace NuroGame;
using host::Object;

namespace {

constexpr int CONNECT = 97, RATE = 98;

// Title rows of these tests (the shipped table has none yet), searched before the build's resources.
class TitleTables : public ::testing::Environment {
public:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        root_ = std::filesystem::temp_directory_path() / ("nuro-title-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "data");
        auto row = [](int index, int frame, float during, const char *title, const char *subtitle) {
            ZZZ_TitleData r;
            r.Index = index;
            r.frameID = frame;
            r.during = during;
            r.title = title;
            r.subtitle = subtitle;
            return r;
        };
        // Titles are text keys, not the words shown: tips appears as "Notice" and not_yet as "Not
        // available yet". The durations are picked to differ, at 2, 0.5 and 0 seconds, so each row
        // exercises a different closing time.
        std::vector<ZZZ_TitleData> rows{row(1, Tools::FRAME_ID_TITLETIPS, 2.0f, "tips", "not_yet"),
                                        row(2, Tools::FRAME_ID_TITLE_MONEY_TIPS, 0.5f, "gold_stage", "x"),
                                        row(3, Tools::FRAME_ID_TITLETIPS, 0.0f, "a", "b")};
        // The unnamed stream is destroyed at the end of this statement, so the table is flushed
        // and closed before the new root comes into use.
        std::ofstream(root_ / "data" / "ZZZ_TitleData", std::ios::binary) << ZZZ_TitleData::Encode(rows);
        auto roots = host::Resources::Roots();
        // Order decides the search, so the temporary root has to go in at the front.
        roots.insert(roots.begin(), root_);
        host::Resources::SetRoots(roots);
    }
    void TearDown() override {
        // The roots are restored first, so none of them points at the folder being deleted.
        host::Resources::ResetRoots();
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the run.
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};
// Registration happens while globals are initialised, ahead of the test run. GoogleTest takes
// ownership of the object, so it must not be deleted here.
const auto *g_tables = ::testing::AddGlobalTestEnvironment(new TitleTables);

class WindowsTest : public uitest::WindowTest {
protected:
    // These singletons outlive a test. Clearing them before and after keeps a scripted channel or
    // a recorded platform call from reaching a neighbouring test.
    WindowsTest() {
        ChannelSDK::Instance().Reset();
        host::AndroidBridge::Reset();
    }
    ~WindowsTest() override {
        ChannelSDK::Instance().Reset();
        host::AndroidBridge::Reset();
    }
    template <class T> T *Logic(int id) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<T>();
    }
    // True only while the frame still exists and is on its way out. Once the manager has dropped
    // it the answer is false again, which is why many checks also accept Open(id) == 0.
    bool Closing(int id) {
        auto frames = manager->FramesOf(id);
        return !frames.empty() && frames.back()->IsClosing;
    }
    // Sets the count outright instead of adding to it, so Pause(false) brings it to 0 whatever it
    // was.
    void Pause(bool on) { PauseCountModule::Instance()->SetPauseCount(on ? 1 : 0); }
};

TEST_F(WindowsTest, DataBannersShowTheirRowAndCloseAfterItsGameTime) {
    // The number after the frame id is the Index of the title row, so these two banners run for 2
    // and 0.5 seconds.
    Open(Args{Tools::FRAME_ID_TITLETIPS, 1});
    Open(Args{Tools::FRAME_ID_TITLE_MONEY_TIPS, 2});
    auto *room = Logic<TitletipsLogic>(Tools::FRAME_ID_TITLETIPS);
    ASSERT_NE(room, nullptr);
    EXPECT_NE(Logic<TitleMoneyLogic>(Tools::FRAME_ID_TITLE_MONEY_TIPS), nullptr);
    EXPECT_EQ(room->title.Get()->GetText(), "Notice");
    EXPECT_EQ(room->subtitle.Get()->GetText(), "Not available yet");
    // Each closes after its own time; a pause holds the clock.
    StepSeconds(0.6);
    // At 0.6 seconds the half-second banner is over and the two-second one is not.
    EXPECT_TRUE(Closing(Tools::FRAME_ID_TITLE_MONEY_TIPS) || Open(Tools::FRAME_ID_TITLE_MONEY_TIPS) == 0);
    EXPECT_FALSE(Closing(Tools::FRAME_ID_TITLETIPS));
    Pause(true);
    // Three paused seconds would be more than the 1.4 left, so the banner survives only if the
    // pause really stops its clock.
    StepSeconds(3);
    EXPECT_FALSE(Closing(Tools::FRAME_ID_TITLETIPS));
    Pause(false);
    // Unpaused time now adds up to 0.6 + 1.5 = 2.1 seconds, just past the row's 2.
    StepSeconds(1.5);
    EXPECT_TRUE(Closing(Tools::FRAME_ID_TITLETIPS) || Open(Tools::FRAME_ID_TITLETIPS) == 0);
}

TEST_F(WindowsTest, ABannerOfZeroSecondsClosesOnTheNextFrame) {
    Open(Args{Tools::FRAME_ID_TITLETIPS, 3});
    // Even with a duration of zero, opening does not close the banner by itself; it takes stepped
    // frames.
    EXPECT_FALSE(Closing(Tools::FRAME_ID_TITLETIPS));
    Step();
    Step();
    EXPECT_TRUE(Closing(Tools::FRAME_ID_TITLETIPS));
}

TEST_F(WindowsTest, TheTowerBannerShowsItsTextsForOneSecond) {
    // This banner takes its two texts directly as arguments and needs no table row.
    Open(Args{Tools::FRAME_ID_TOWER_TITLETIPS, std::string("Tower 3"), std::string("Wave 1")});
    auto *tower = Logic<TitletipsTowerLogic>(Tools::FRAME_ID_TOWER_TITLETIPS);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->title.Get()->GetText(), "Tower 3");
    EXPECT_EQ(tower->subtitle.Get()->GetText(), "Wave 1");
    // 0.9 and then 1.1 seconds bracket the one-second life from both sides.
    StepSeconds(0.9);
    EXPECT_FALSE(Closing(Tools::FRAME_ID_TOWER_TITLETIPS));
    StepSeconds(0.2);
    EXPECT_TRUE(Closing(Tools::FRAME_ID_TOWER_TITLETIPS));
}

TEST_F(WindowsTest, TheWaitingWindowTimesOutInRealTimeEvenWhilePaused) {
    Pause(true);
    // The arguments are the timeout in seconds, the text key and whether the spinner shows. The
    // pause set beforehand must not hold this window: it is still up at 4.9 seconds and ends by
    // 5.1.
    Open(Args{Tools::FRAME_ID_IAP_LOADING_FRAME, 5.0f, std::string(""), false});
    auto *wait = Logic<LoadingLogic>(Tools::FRAME_ID_IAP_LOADING_FRAME);
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->spinnerArmature.Get()->GetObject()->ActiveSelf());
    EXPECT_EQ(wait->text.Get()->GetText(), "");
    StepSeconds(4.9);
    EXPECT_FALSE(Closing(Tools::FRAME_ID_IAP_LOADING_FRAME));
    StepSeconds(0.2);
    EXPECT_TRUE(Closing(Tools::FRAME_ID_IAP_LOADING_FRAME) || Open(Tools::FRAME_ID_IAP_LOADING_FRAME) == 0);
}

TEST_F(WindowsTest, TheWaitingWindowDefaultsToThirtySecondsWithItsSpinnerAndEndsOnBuyWaitEnd) {
    // With the id alone the window falls back to thirty seconds and a running spinner, so it is
    // still up at 29.5 and over by 30.5.
    Open(Args{Tools::FRAME_ID_IAP_LOADING_FRAME});
    auto *wait = Logic<LoadingLogic>(Tools::FRAME_ID_IAP_LOADING_FRAME);
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->spinnerArmature.Get()->GetObject()->ActiveSelf());
    EXPECT_TRUE(wait->spinnerArmature.Get()->IsPlaying());
    StepSeconds(29.5);
    EXPECT_FALSE(Closing(Tools::FRAME_ID_IAP_LOADING_FRAME));
    StepSeconds(1);
    EXPECT_TRUE(Closing(Tools::FRAME_ID_IAP_LOADING_FRAME) || Open(Tools::FRAME_ID_IAP_LOADING_FRAME) == 0);

    Open(Args{Tools::FRAME_ID_IAP_LOADING_FRAME, 30.0f, std::string("buying"), true});
    wait = Logic<LoadingLogic>(Tools::FRAME_ID_IAP_LOADING_FRAME);
    EXPECT_EQ(wait->text.Get()->GetText(), "Purchasing…");
    // The broadcast runs its receivers directly, so the window is already closing on the next line
    // with no frame stepped.
    NoticeUI::Broadcast(NoticeID::BUY_WAIT_END);
    EXPECT_TRUE(Closing(Tools::FRAME_ID_IAP_LOADING_FRAME));
    // The frame is closing but has not been dropped yet, so its logic can still be read here.
    EXPECT_EQ(wait->timeout, 0u);
    NoticeUI::Broadcast(NoticeID::BUY_WAIT_END); // again: only a repeated close
    StepSeconds(1);
    EXPECT_EQ(Open(Tools::FRAME_ID_IAP_LOADING_FRAME), 0u);
}

TEST_F(WindowsTest, ConnectAndRateWindowsCloseThroughTheirButtons) {
    Open(Args{CONNECT});
    auto connect = manager->FramesOf(CONNECT);
    ASSERT_EQ(connect.size(), 1u);
    StepSeconds(0.5);
    // Found by its path in the window, so renaming either object in the layout breaks this test.
    TapOn(connect[0]->Window()->Find("Box/ConnectClose"));
    EXPECT_TRUE(connect[0]->IsClosing);
    StepSeconds(0.5);

    // A channel without a store page: only the close button.
    ChannelSDK::Instance().script.channelType = 7;
    Open(Args{RATE});
    auto *rate = Logic<RateFrame>(RATE);
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->rate.Get()->GetObject()->ActiveSelf());
    Close(RATE);
    StepSeconds(0.5);

    // The channel the account logs in through decides the page, and the platform opens it.
    struct Case {
        int channel;
        std::string link;
    } cases[] = {{994, "https://store.nuro.invalid/app/nuro"}, {995, "https://apps.nuro.invalid/app/nuro"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        ChannelSDK::Instance().script.channelType = c.channel;
        // Empties the recorded calls, so each pass expects exactly one and may read it at index 0.
        host::AndroidBridge::Reset();
        Open(Args{RATE});
        rate = Logic<RateFrame>(RATE);
        ASSERT_NE(rate, nullptr);
        EXPECT_TRUE(rate->rate.Get()->GetObject()->ActiveSelf());
        StepSeconds(0.5);
        TapOn(rate->rate.Get()->GetObject());
        ASSERT_EQ(host::AndroidBridge::Calls().size(), 1u);
        EXPECT_EQ(host::AndroidBridge::Calls()[0].argument, c.link);
        EXPECT_FALSE(Closing(RATE)); // rating leaves it open
        TapOn(rate->close.Get()->GetObject());
        EXPECT_TRUE(Closing(RATE));
        StepSeconds(0.5);
    }
}

class NicknameTest : public WindowsTest {
protected:
    InputNameLogic *OpenNameWindow() {
        // Wrapped by hand so that Args receives a std::function<void()> and not the lambda's own
        // closure type. It captures the fixture, so it must not be run after the test has ended.
        auto action = std::function<void()>([this] { ++actions; });
        Open(Args{Tools::FRAME_ID_INPUTNAME, action});
        auto *w = Logic<InputNameLogic>(Tools::FRAME_ID_INPUTNAME);
        return w;
    }
    int actions = 0;
};

TEST_F(NicknameTest, AcceptedNamesAreStrippedStoredAndRunTheAction) {
    struct Case {
        std::string typed;
        std::string stored; // "" : refused or ignored
        std::string tip;
    };
    // Whitespace is removed inside the name as well as around it, so "a \tb\r\nc" is stored as
    // abc. The length limit counts characters, not bytes: ten Chinese characters pass at thirty
    // bytes, while eleven Latin letters are refused at eleven.
    const std::vector<Case> cases{
        {"a \tb\r\nc", "abc", ""},
        {"abcdefghij", "abcdefghij", ""},                     // ten characters
        {"勇者勇者勇者勇者勇者", "勇者勇者勇者勇者勇者", ""}, // ten characters, thirty bytes
        {"abcdefghijk", "", "That name is too long"},
        {"我是官方的人", "", "That name isn't allowed. Please try another."},
        {"   \t ", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // A known old name makes a refusal visible: it must still be there afterwards.
        DataModule::Instance()->SetNickName("before");
        actions = 0;
        InputNameLogic *w = OpenNameWindow();
        ASSERT_NE(w, nullptr);
        w->inputField.Get()->SetText(c.typed);
        // Calls the handler directly, so the case tests the name rules without depending on the
        // button's position.
        w->OnOk();
        if (!c.stored.empty()) {
            EXPECT_EQ(DataModule::Instance()->NickName(), c.stored);
            EXPECT_EQ(actions, 1);
            EXPECT_TRUE(Closing(Tools::FRAME_ID_INPUTNAME));
        } else {
            EXPECT_EQ(DataModule::Instance()->NickName(), "before");
            EXPECT_EQ(actions, 0);
            EXPECT_FALSE(Closing(Tools::FRAME_ID_INPUTNAME));
            EXPECT_EQ(w->tips.Get()->GetText(), c.tip);
            // A refused name leaves the window up for another try, so the loop has to close it
            // before the next case.
            Close(Tools::FRAME_ID_INPUTNAME);
        }
        StepSeconds(0.5);
        ASSERT_EQ(Open(Tools::FRAME_ID_INPUTNAME), 0u);
    }
}

TEST_F(NicknameTest, TheNameWindowPausesAndItsCloseButtonSkipsTheAction) {
    InputNameLogic *w = OpenNameWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PauseCount(), 1u);
    StepSeconds(0.5);
    // Typed through the field as a player would.
    TapOn(w->inputField.Get()->GetObject());
    host::Input::InjectText("nuro");
    Step();
    EXPECT_EQ(w->inputField.Get()->GetText(), "nuro");
    TapOn(w->close.Get()->GetObject());
    EXPECT_TRUE(Closing(Tools::FRAME_ID_INPUTNAME));
    EXPECT_EQ(actions, 0);
    // The pause ends with the close itself, not when the frame is finally removed, as no time is
    // stepped in between.
    EXPECT_EQ(PauseCount(), 0u);
}

// The store's level-ups play their animation window: every chest level that can still rise and every
// stamina-cap step has its row, and each row's animation ends by itself, so the window always closes.
TEST_F(WindowsTest, EveryLevelUpTheStoreSellsHasAnAnimationThatEnds) {
    // Collects the ids of both kinds of level-up: the configured stamina steps, then each chest
    // level that has a successor. With levels 1, 2 and 3, for example, 1 and 2 are added and 3 is
    // left out because there is no row 4.
    std::vector<int> ids(ConfigInGame::PPLvUpArmIndex.begin(), ConfigInGame::PPLvUpArmIndex.end());
    for (int level : MainBoxData::GetKeys())
        if (MainBoxData::GetData(level + 1))
            ids.push_back(level);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("animation " + std::to_string(id));
        // Follows the names from row to armature file, skeleton and animation. Every link is
        // asserted before use, so a wrong name in the table fails at its own step instead of on a
        // null pointer.
        auto row = ArmatrueFrameData::GetData(id);
        ASSERT_NE(row, nullptr);
        auto data = host::ArmatureData::Load(row->ArmatureFile + "_Data");
        ASSERT_NE(data, nullptr);
        const auto *skeleton = data->FindSkeleton(row->Armature);
        ASSERT_NE(skeleton, nullptr);
        const auto *animation = skeleton->FindAnimation(row->ActionName);
        ASSERT_NE(animation, nullptr);
        EXPECT_GT(animation->playTimes, 0) << "an endless animation would never close its window";
    }
}

TEST_F(WindowsTest, TheAnimationWindowClosesWhenItsAnimationEndsAndOnATapOnlyWhenClosable) {
    const int id = Tools::FRAME_ID_ARMATURE_FRAME;
    // The second argument picks the animation row and the third says whether a tap may close the
    // window.
    Open(Args{id, 1, false});
    auto *fixed = Logic<ArmatrueLogic>(id);
    ASSERT_NE(fixed, nullptr);
    ASSERT_NE(fixed->Player(), nullptr);
    EXPECT_TRUE(fixed->Player()->IsPlaying());
    // Nothing to tap: the whole-screen close control stays hidden while the animation plays out.
    EXPECT_FALSE(fixed->closeeffect->GetObject()->ActiveSelf());
    // The window has to be up after 1 second and finished after 2.5, so row 1's animation must end
    // between the two.
    StepSeconds(1.0);
    EXPECT_EQ(Open(id), 1u);
    EXPECT_FALSE(Closing(id));
    StepSeconds(1.5);
    EXPECT_TRUE(Closing(id) || Open(id) == 0) << "the animation ended";

    // Gives the first window time to go, so that the lookup below can only find the new one.
    StepSeconds(1.0);
    Open(Args{id, 5, true});
    auto *closable = Logic<ArmatrueLogic>(id);
    ASSERT_NE(closable, nullptr);
    ASSERT_TRUE(closable->closeeffect->GetObject()->ActiveSelf());
    // Unlike the older chest window, one press is enough here: it stops the player, hides the
    // control and lets the window close without a second tap.
    closable->closeeffect->Click();
    EXPECT_FALSE(closable->Player()->IsPlaying());
    EXPECT_FALSE(closable->closeeffect->GetObject()->ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(Closing(id) || Open(id) == 0) << "a tap stops it and closes at once";

    // A row that does not exist has nothing to play: the window does not stay up.
    StepSeconds(1.0);
    // The closable flag is off, so no tap could rescue the player from an empty window; it has to
    // close by itself.
    Open(Args{id, 77, false});
    StepSeconds(0.1);
    EXPECT_TRUE(Closing(id) || Open(id) == 0);
}

} // namespace
