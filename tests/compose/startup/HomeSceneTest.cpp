#include "online/account/AccountFixture.h"

#include "compose/startup/HomeScene.h"
#include "compose/startup/Startup.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/video/SubtitleUnit.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/input/Input.h"
#include "host/platform/AndroidBridge.h"
#include "host/platform/Permissions.h"
#include "host/render/Screen.h"
#include "host/render/Sprite.h"
#include "host/scene/Resources.h"
#include "host/widgets/Button.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "modes/logic/LogicModule.h"
#include "modes/title/HomeNoticeBoardLogic.h"
#include "modes/video/VideoConfig.h"
#include "online/account/AccountEvent.h"
#include "online/live/NoticeModule.h"
#include "online/sdk/SDK_Configs.h"
#include "tables/rows/creatures/CreatureData.h"

#include <gtest/gtest.h>

using namespace NuroGame;
using accounttest::Notices;
using host::Object;

namespace {

// The title scene as the game builds it from its template, on the real modules, the channel stand-in and the
// local server. The start-up chain is not run: each test puts VersionModule where the chain would have left it.
class HomeSceneTest : public accounttest::AccountTest {
protected:
    HomeSceneTest() {
        // Taps are sent in screen coordinates, so the size has to be fixed before the scene is
        // laid out. CloseTheBox relies on the point 40, 1300 being on this screen.
        host::Screen::SetSize(750, 1334);
        host::Input::Clear();
        // Turns the injected pointer events into clicks on the widgets; without it the taps would
        // have no effect.
        host::EventSystem::Start(World());
        host::Permissions::Reset();
        host::AndroidBridge::Reset();
        Startup::RegisterScenes(World());
        // The records stay queued: the tests read them where the log server would.
        ServerLogModule::Instance()->SetEnabled(false);
    }
    ~HomeSceneTest() override {
        // Input, permissions and the bridge keep static state, so a scripted answer or a recorded
        // call would otherwise leak into the next test.
        host::EventSystem::Stop();
        host::Input::Clear();
        host::Permissions::Reset();
        host::AndroidBridge::Reset();
    }

    // Fetches the scene pointer anew on each load, as tests that open the title in a loop must not
    // keep the one of the earlier scene. An ASSERT that fails in here only returns to the caller,
    // which goes on.
    void OpenTitle() {
        World().Scenes().LoadSceneNow("home");
        Object *root = World().FindObject("home");
        ASSERT_NE(root, nullptr);
        scene = root->GetComponent<HomeScene>();
        ASSERT_NE(scene, nullptr);
    }
    static void SetState(LoadState state) { VersionModule::Instance()->State = state; }
    // The half second before the check and the poll's own first half second, and a frame more.
    void PastTheWaits() { StepSeconds(1.1); }

    // Looks at the whole parent chain, so a widget under a hidden parent counts as hidden, and a
    // missing one does too.
    static bool Shown(host::Component *widget) { return widget && widget->GetObject()->ActiveInHierarchy(); }
    static size_t Windows(int id) {
        NuroFrameManager *manager = NuroFrameManager::GetShared();
        // Without a shared manager no window counts as open.
        return manager ? manager->FramesOf(id).size() : 0;
    }
    // Takes the last window of that id, or null when there is none. The shared manager must exist,
    // so the title has to be open.
    static Object *Window(int id) {
        auto frames = NuroFrameManager::GetShared()->FramesOf(id);
        return frames.empty() ? nullptr : frames.back()->Window();
    }
    void TapOn(Object *o) {
        ASSERT_NE(o, nullptr);
        host::Vec3 corners[4];
        o->GetComponent<host::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre. Down and up are
        // queued together and the one step handles both as a click.
        host::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        host::Input::InjectPointer(host::PointerPhase::Down, 0, centre);
        host::Input::InjectPointer(host::PointerPhase::Up, 0, centre);
        Step();
    }
    // The message box sits over the title until the player taps it away.
    void CloseTheBox() {
        ASSERT_EQ(Windows(Tools::FRAME_ID_TIPS), 1u);
        StepSeconds(0.5); // the box's opening
        // Beside the box: its middle is the box itself.
        host::Input::InjectPointer(host::PointerPhase::Down, 0, {40, 1300});
        host::Input::InjectPointer(host::PointerPhase::Up, 0, {40, 1300});
        StepSeconds(0.5);
        ASSERT_EQ(Windows(Tools::FRAME_ID_TIPS), 0u);
    }
    void TapToggle() { TapOn(scene->readtog->GetObject()); }
    void TapStart() { TapOn(scene->startbtn->GetObject()); }
    // The title with the start button up and the consent given.
    void ReadyToStart() {
        SetState(LoadState::Notice_None);
        OpenTitle();
        PastTheWaits();
        ASSERT_TRUE(Shown(scene->startbtn.Get()));
        // The consent starts off, so one tap turns it on; a second would take it back.
        TapToggle();
        ASSERT_TRUE(scene->readtog->IsOn());
    }
    // Gives null when the argument is absent, which is how the version test finds that a box has
    // no second button.
    static std::shared_ptr<ButtonData> ButtonAt(const Args &args, size_t index) {
        return ArgsTool::GetRecord<ButtonData>(&args, index);
    }
    // Counts records equal to the whole text, not ones that merely contain it, over what is in the
    // queue at the moment.
    int Count(const std::string &record) {
        auto queue = LogQueue();
        return static_cast<int>(std::count(queue.begin(), queue.end(), record));
    }

    HomeScene *scene = nullptr;
};

TEST_F(HomeSceneTest, ThePollShowsAStateOnceAndNoAnnouncementShowsTheStartButton) {
    SetState(LoadState::GameConfig_Loading);
    // Both listen before the scene loads, so that a notice sent while it starts is caught too.
    Notices start(NoticeID::SHOW_START), tips(NoticeID::ADD_FRAME);
    OpenTitle();
    // Every part the scene names is in its template.
    for (host::Component *part : std::initializer_list<host::Component *>{
             scene->bg.Get(), scene->changescene.Get(), scene->startbtn.Get(), scene->linkbtn.Get(), scene->tips.Get(),
             scene->versiontext.Get(), scene->errorcode.Get(), scene->readtog.Get()})
        EXPECT_NE(part, nullptr);
    EXPECT_NE(NuroFrameManager::GetShared(), nullptr) << "windows open on the title";
    EXPECT_FALSE(Shown(scene->startbtn.Get()));
    EXPECT_FALSE(Shown(scene->errorcode.Get()));
    EXPECT_FALSE(Shown(scene->tips.Get()));
    EXPECT_EQ(scene->versiontext->GetText(), "994@" + ConfigModule::AppVersion());
    PastTheWaits();
    ASSERT_TRUE(Shown(scene->tips.Get()));
    EXPECT_EQ(scene->tips->GetText(), LocalModule::Local("get_game_config", "?"));
    // A state that lasts does not write its text again.
    scene->tips->SetText("touched");
    StepFrames(10);
    EXPECT_EQ(scene->tips->GetText(), "touched");

    // The running poll sees the new state on the next frame. With no announcement to read it
    // brings up the start button directly, hides the progress text and stops, which leaves
    // updateState at 0.
    SetState(LoadState::Notice_None);
    Step();
    EXPECT_EQ(start.calls.size(), 1u);
    EXPECT_TRUE(Shown(scene->startbtn.Get()));
    EXPECT_FALSE(Shown(scene->tips.Get()));
    EXPECT_TRUE(Logged("[1-4-11]"));
    EXPECT_EQ(scene->updateState, 0u) << "the poll ended";
    EXPECT_TRUE(tips.calls.empty()) << "no version comparison and no window on this road";
}

TEST_F(HomeSceneTest, AFailedStepOffersARetryThatRunsTheStartUpAgain) {
    // NetFail and PraseFail for each of the three steps: all six must lead to the same retry
    // dialog, each with its own text.
    const LoadState failures[] = {LoadState::VersionURL_NetFail, LoadState::VersionURL_PraseFail,
                                  LoadState::GameConfig_NetFail, LoadState::GameConfig_PraseFail,
                                  LoadState::Notice_NetFail,     LoadState::Notice_PraseFail};
    for (LoadState state : failures) {
        int value = static_cast<int>(state);
        SCOPED_TRACE(value);
        Notices sync(NoticeID::SYNC_WINDOW);
        SetState(state);
        OpenTitle();
        PastTheWaits();
        ASSERT_EQ(sync.calls.size(), 1u);
        const Args &dialog = sync.calls[0];
        ASSERT_EQ(dialog.size(), 3u);
        EXPECT_EQ(ArgsTool::Get<std::string>(&dialog, 0), "tips");
        // The state's number is the index into StateDesc and also the last part of the log record
        // below, so the enum and the table must keep the same order.
        EXPECT_EQ(ArgsTool::Get<std::string>(&dialog, 1), StringConfig::StateDesc[static_cast<size_t>(value)]);
        auto retry = ButtonAt(dialog, 2);
        ASSERT_NE(retry, nullptr);
        EXPECT_EQ(retry->text, "retry");
        EXPECT_TRUE(Shown(scene->tips.Get())) << "the failure's text stays";
        EXPECT_TRUE(Logged("[1-4-" + std::to_string(value) + "]"));
        EXPECT_FALSE(Shown(scene->startbtn.Get()));
        StepSeconds(1);
        EXPECT_EQ(sync.calls.size(), 1u) << "the poll ended";
        // The retry action is called directly, as the dialog is read from its notice. Running the
        // start-up again shows as one more load of the logo.
        int before = logoLoads;
        retry->action();
        Step();
        EXPECT_EQ(logoLoads, before + 1);
    }
}

// The version record's notice is read before the checks, but only when it came within the first half second.
TEST_F(HomeSceneTest, TheVersionNoticeComesBeforeTheChecks) {
    VersionModule::Instance()->Notice = "Servers restart at 3am.";
    SetState(LoadState::Notice_None);
    Notices closed(NoticeID::HOMENOTICE_CLOSED);
    OpenTitle();
    // Just past the half second after which the scene looks for a version notice.
    StepSeconds(0.6);
    ASSERT_EQ(Windows(Tools::FRAME_ID_HOME_NOTICE), 1u);
    auto *board = Window(Tools::FRAME_ID_HOME_NOTICE)->GetComponent<HomeNoticeBoardLogic>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->sourcesType, HomeNoticeBoardLogic::SourcesType::VersionModule);
    EXPECT_EQ(board->text->GetText(), "Servers restart at 3am.");
    // Notice_None is already set, so a running poll would have shown the start button within these
    // two seconds.
    StepSeconds(2);
    EXPECT_FALSE(Shown(scene->startbtn.Get())) << "no poll while the notice is up";

    TapOn(board->close->GetObject());
    StepSeconds(1);
    EXPECT_EQ(Windows(Tools::FRAME_ID_HOME_NOTICE), 0u);
    ASSERT_EQ(closed.calls.size(), 1u);
    // The announcement uses the same window id, so the source carried in the notice is what tells
    // the two boards apart.
    EXPECT_EQ(HomeNoticeBoardLogic::SourceOf(&closed.calls[0], 0), HomeNoticeBoardLogic::SourcesType::VersionModule);
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(scene->startbtn.Get())) << "the poll ran once the notice was read";
}

TEST_F(HomeSceneTest, AVersionNoticeThatComesLateIsNotShown) {
    SetState(LoadState::GameConfig_Loading);
    OpenTitle();
    // The look for a version notice happens at half a second. A text that arrives after it is not
    // picked up, and the poll goes on to the start button.
    StepSeconds(0.6);
    VersionModule::Instance()->Notice = "Too late.";
    SetState(LoadState::Notice_None);
    StepSeconds(1);
    EXPECT_EQ(Windows(Tools::FRAME_ID_HOME_NOTICE), 0u);
    EXPECT_TRUE(Shown(scene->startbtn.Get()));
}

// The announcement, then the app version against the server's minimum and current versions.
TEST_F(HomeSceneTest, AfterTheAnnouncementTheVersionDecidesTheWayOn) {
    struct Case {
        const char *name;
        int channel; // 994 has a store to update from, 995 none
        const char *minVersion, *nowVersion;
        // Whether a box is expected. A required update shows one with or without a store; an
        // optional one shows it only where there is a store to send the player to.
        bool box;
        const char *first; // the box's first button
        bool update;       // and its second
    };
    const Case cases[] = {
        {"up to date", 994, "1.0.0", "1.9.5", false, "", false},
        {"below the minimum", 994, "2.0", "2.0", true, "log_quit", true},
        {"below the minimum, no store", 995, "2.0", "2.0", true, "log_quit", false},
        {"below the current", 994, "1.0", "1.9.5.1", true, "continue_game", true},
        {"below the current, no store", 995, "1.0", "1.9.6", false, "", false},
        {"1.9.5 is below 1.9.5.0", 994, "1.9.5.0", "1.9.5.0", true, "log_quit", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The channel decides whether the box gets its update button, so it is set before the
        // scene can build one.
        ChannelSDK::Instance().script.channelType = c.channel;
        ConfigModule::Instance()->SetData(nlohmann::json{{"result", 1},
                                                         {"data",
                                                          {{"uin", ""},
                                                           {"ioskey", ""},
                                                           {"androidkey", ""},
                                                           {"minversion", c.minVersion},
                                                           {"nowversion", c.nowVersion}}}});
        NoticeModule::Instance()->SetData(nlohmann::json{{"data", {{"Title", "Event"}, {"Text", "Double gold."}}}});
        SetState(LoadState::Notice_Have);
        Notices start(NoticeID::SHOW_START), frames(NoticeID::ADD_FRAME);
        OpenTitle();
        PastTheWaits();
        ASSERT_EQ(Windows(Tools::FRAME_ID_HOME_NOTICE), 1u);
        auto *board = Window(Tools::FRAME_ID_HOME_NOTICE)->GetComponent<HomeNoticeBoardLogic>();
        EXPECT_EQ(board->text->GetText(), "Event\nDouble gold.");
        EXPECT_TRUE(Logged("[1-4-10]"));
        EXPECT_TRUE(Logged("[1-4]"));
        EXPECT_TRUE(start.calls.empty());
        // Sent by hand in place of a tap on the board's close button. The version comparison has
        // to wait for it, which is why no start notice was allowed above.
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_HOME_NOTICE});
        StepSeconds(1);

        // The announcement also came as ADD_FRAME, so the calls are searched for the message box;
        // the pointer stays null when there was none.
        const Args *box = nullptr;
        for (const auto &call : frames.calls)
            if (ArgsTool::Get<int>(&call, 0) == Tools::FRAME_ID_TIPS)
                box = &call;
        if (!c.box) {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(start.calls.size(), 1u);
            // There is no box to look into, so the checks below, which read through the pointer,
            // are left out.
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ArgsTool::Get<std::string>(box, 1), "system_tips");
        EXPECT_EQ(ArgsTool::Get<std::string>(box, 2), "new_version");
        ASSERT_NE(ButtonAt(*box, 3), nullptr);
        EXPECT_EQ(ButtonAt(*box, 3)->text, c.first);
        EXPECT_EQ(ButtonAt(*box, 4) != nullptr, c.update);
        EXPECT_TRUE(start.calls.empty()) << "the box decides";
        if (std::string(c.first) == "continue_game") {
            // Only the optional update can be passed over: this action has to send the start
            // button's notice and close the box.
            ButtonAt(*box, 3)->action();
            EXPECT_EQ(start.calls.size(), 1u);
            StepSeconds(1);
            EXPECT_EQ(Windows(Tools::FRAME_ID_TIPS), 0u) << "continuing closes the box";
        }
    }
}

// Nothing leaves the machine here: the bridge records what the phone would open.
TEST_F(HomeSceneTest, TheLinksOpenThePolicyPageAndTheStoreAppOrItsWebPage) {
    const std::string uri = SDK_Configs::GetUpdateURI(994), url = SDK_Configs::GetUpdateURL(994);
    // Channel 994 must have a store address, or the last of the expected calls would prove
    // nothing.
    ASSERT_FALSE(uri.empty());
    SetState(LoadState::GameConfig_Loading);
    OpenTitle();
    Step();
    TapOn(scene->linkbtn->GetObject());
    // The same call is made twice. Without the store's package it opens the web page, and once the
    // package is installed it goes to the store app. The recorded calls are compared in order.
    scene->UpdatedApp();
    host::AndroidBridge::InstallPackage(SDK_Configs::GetAppStorePackageInfo(994));
    scene->UpdatedApp();
    const std::vector<host::AndroidBridge::Call> calls{
        {"OpenURL", SDK_Configs::PrivacyURL()}, {"OpenURL", url}, {"CallAppAndroid", uri}};
    EXPECT_EQ(host::AndroidBridge::Calls(), calls);
}

TEST_F(HomeSceneTest, TheQuitButtonOfARequiredUpdateLeavesThroughTheChannel) {
    // The minimum of 9.0 lies above the app's version, so the update is required. No nowversion is
    // sent, and the box must come without it.
    ConfigModule::Instance()->SetData(nlohmann::json{
        {"result", 1}, {"data", {{"uin", ""}, {"ioskey", ""}, {"androidkey", ""}, {"minversion", "9.0"}}}});
    Notices frames(NoticeID::ADD_FRAME);
    SetState(LoadState::Notice_Have);
    OpenTitle();
    PastTheWaits();
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_HOME_NOTICE});
    StepSeconds(1);
    ASSERT_FALSE(frames.calls.empty());
    const Args &box = frames.calls.back();
    ASSERT_EQ(ArgsTool::Get<int>(&box, 0), Tools::FRAME_ID_TIPS);
    // Index 3 is the first button, after the window id, the title and the text.
    ButtonAt(box, 3)->action();
    EXPECT_EQ(ChannelSDK::Instance().calls.exits, 1) << "the channel's own exit flow";
}

// After an account switch the title goes straight to the login, whatever the announcement.
TEST_F(HomeSceneTest, WithStoredLoginDataTheTitleGoesStraightToTheLogin) {
    NoticeModule::Instance()->SetData(nlohmann::json{{"data", {{"Title", "Event"}, {"Text", "Double gold."}}}});
    for (LoadState state : {LoadState::Notice_Have, LoadState::Notice_None}) {
        SCOPED_TRACE(static_cast<int>(state));
        // A user of its own each time, so the two logins do not push each other out.
        iAccountUserInfo user;
        user.uid = "bob" + std::to_string(static_cast<int>(state));
        user.userName = "Bob";
        user.token = server->LoginToken(user.uid);
        // The stored user is what makes the title skip the announcement and the start button, so
        // it must be in place before the scene opens.
        RootModule::LoginData = user.ToJson();
        Notices login(NoticeID::HOME_SHOWLOGIN), start(NoticeID::SHOW_START), frames(NoticeID::ADD_FRAME);
        SetState(state);
        OpenTitle();
        PastTheWaits();
        EXPECT_EQ(login.calls.size(), 1u);
        EXPECT_TRUE(start.calls.empty());
        EXPECT_TRUE(frames.calls.empty()) << "no announcement, no version box, no waiting window";
        EXPECT_FALSE(Shown(scene->startbtn.Get()));
        // The queue may still hold the record of the round before, so the test looks for one more
        // than the count taken here.
        int before = Count("[1-7-1]");
        StepSeconds(0.3);
        EXPECT_EQ(Count("[1-7-1]"), before + 1) << "the stored user logs in without the channel's screen";
        EXPECT_EQ(ChannelSDK::Instance().calls.logins, 0);
        // Lets the login finish before the next round puts another user in its place.
        Settle();
    }
}

TEST_F(HomeSceneTest, TheStartButtonWantsTheConsentAndTheNeededPermissions) {
    SetState(LoadState::Notice_None);
    Notices frames(NoticeID::ADD_FRAME), login(NoticeID::HOME_SHOWLOGIN);
    OpenTitle();
    PastTheWaits();
    ASSERT_TRUE(Shown(scene->startbtn.Get()));
    ASSERT_FALSE(scene->readtog->IsOn());

    TapStart();
    ASSERT_EQ(frames.calls.size(), 1u);
    const Args &refused = frames.calls[0];
    // Window id, title and text, but no button: the player can only tap the box away.
    EXPECT_EQ(refused.size(), 3u);
    EXPECT_EQ(ArgsTool::Get<int>(&refused, 0), Tools::FRAME_ID_TIPS);
    EXPECT_EQ(ArgsTool::Get<std::string>(&refused, 1), "tips");
    EXPECT_EQ(ArgsTool::Get<std::string>(&refused, 2), "privacy_policy_error") << "no consent, no login";
    EXPECT_TRUE(Logged("[1-6-1]"));
    // The consent is checked first, so a refused press must not reach the permission request.
    EXPECT_TRUE(host::Permissions::Asked().empty());
    CloseTheBox();

    TapToggle();
    host::Permissions::Script("android.permission.READ_PHONE_STATE", host::Permissions::Result::Denied);
    // Dropped so that index 0 below is the window of this press and not of the one before.
    frames.calls.clear();
    TapStart();
    ASSERT_EQ(frames.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<std::string>(&frames.calls[0], 2), "need_permissions");
    EXPECT_TRUE(Logged("[1-6-2]"));
    // Longer than the 0.2 s after which a login would start, so a late one would be seen.
    StepSeconds(0.5);
    EXPECT_TRUE(login.calls.empty());
    CloseTheBox();

    // Asked again on the next press; this time the player allows it.
    host::Permissions::Script("android.permission.READ_PHONE_STATE", host::Permissions::Result::Granted);
    frames.calls.clear();
    TapStart();
    ASSERT_EQ(frames.calls.size(), 1u);
    const Args &wait = frames.calls[0];
    // The waiting window takes its id and three values. The fallback for the last one is true
    // while false is expected, so a missing argument fails the check too.
    ASSERT_EQ(wait.size(), 4u);
    EXPECT_EQ(ArgsTool::Get<int>(&wait, 0), Tools::FRAME_ID_IAP_LOADING_FRAME);
    EXPECT_EQ(ArgsTool::Get<float>(&wait, 1), 5.0f);
    EXPECT_EQ(ArgsTool::Get<std::string>(&wait, 2, "?"), "");
    EXPECT_EQ(ArgsTool::Get<bool>(&wait, 3, true), false);
    EXPECT_EQ(login.calls.size(), 1u);
    EXPECT_EQ(Count("[1-6-3]"), 1);
    EXPECT_EQ(ChannelSDK::Instance().calls.logins, 0) << "the login follows 0.2 s later";
    StepSeconds(0.25);
    EXPECT_EQ(ChannelSDK::Instance().calls.logins, 1);
    EXPECT_TRUE(Logged("[1-7-2]"));
    EXPECT_TRUE(Shown(scene->startbtn.Get())) << "the button stays";
}

// The first start: the login, the transition, the intro video with its subtitles, then stage 1.
TEST_F(HomeSceneTest, TheFirstStartPlaysTheIntroAndEntersStageOne) {
    ReadyToStart();
    Notices success(NoticeID::HOME_LOGINSUCCESS), video(NoticeID::PLAY_VIDEO);
    TapStart();
    StepSeconds(0.25);
    Settle();
    ASSERT_EQ(success.calls.size(), 1u) << "logged in through the channel stand-in and the local server";
    EXPECT_FALSE(DataModule::Instance()->V0());
    host::Armature *transition = scene->changescene.Get();
    ASSERT_TRUE(transition->IsPlaying());
    EXPECT_EQ(transition->LastAnimationName(), "start");
    // Lets the transition run a little, so that its time has moved on and a restart would show as
    // a smaller one.
    StepFrames(3);
    float played = transition->CurrentTime();
    NoticeUI::Broadcast(NoticeID::HOME_LOGINSUCCESS);
    EXPECT_GE(transition->CurrentTime(), played) << "a second success does not restart the transition";
    EXPECT_EQ(Count("[1-16]"), 1);

    // The video waits for the end of the transition, so the step covers its full length and a
    // little more.
    StepSeconds(transition->AnimationDuration("start") + 0.1);
    ASSERT_EQ(video.calls.size(), 1u);
    const Args &play = video.calls[0];
    EXPECT_EQ(ArgsTool::Get<std::string>(&play, 0), "Videos/video1");
    // The pointer form of any_cast gives null when the argument has another type, so a wrong
    // payload fails at the assert instead of throwing.
    auto *subtitles = std::any_cast<std::vector<SubtitleUnit>>(&play[1]);
    ASSERT_NE(subtitles, nullptr);
    ASSERT_FALSE(subtitles->empty()) << "the intro ships with its subtitles";
    EXPECT_TRUE(std::is_sorted(subtitles->begin(), subtitles->end(),
                               [](const SubtitleUnit &a, const SubtitleUnit &b) { return a.start < b.start; }));
    EXPECT_EQ(ArgsTool::Get<int>(&play, 2, -1), 0);
    EXPECT_TRUE(DataModule::Instance()->V0()) << "set as soon as the video starts";
    EXPECT_TRUE(Logged("[1-17]"));

    // Another video's end is not ours.
    NoticeUI::Broadcast(NoticeID::PLAY_VIDEO_OVER, Args{std::string("Videos/video2")});
    // The name in the notice has to match the video that was started; with another name the
    // process type stays Old and no stage is entered.
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Old);
    // A tap on the skip button ends the intro.
    Object *skip = World().FindObject("Skip");
    ASSERT_NE(skip, nullptr);
    // Makes sure that the object found by the common name Skip belongs to the video window.
    ASSERT_NE(skip->GetComponentInParent<VideoConfig>(), nullptr);
    TapOn(skip);
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Level);
    EXPECT_EQ(LogicModule::Instance()->Value(), 1);
    EXPECT_TRUE(Logged("[1-18]"));
}

// Every mode starts by making the hero: the login reads its armature's pictures ahead, in the frames of the
// transition and the intro, so the first room does not decode them in the frame the hero appears.
TEST_F(HomeSceneTest, TheLoginReadsTheHeroAhead) {
    ReadyToStart();
    // Emptied after the title is open, so that pictures cached by the scene itself cannot pass for
    // the hero's.
    host::Sprite::ClearCache();
    TapStart();
    StepSeconds(0.25);
    Settle();
    const int hero = HerosModule::Instance()->GetCurrentHero();
    std::shared_ptr<const CreatureData> row = CreatureData::GetData(hero);
    ASSERT_NE(row, nullptr);
    auto armature = host::ArmatureData::Load(row->ArmatureFile + "_Data");
    ASSERT_NE(armature, nullptr);
    ASSERT_FALSE(armature->Images().empty());
    // Works off the queue by hand. The bound of 1000 rounds ends the loop even if the queue does
    // not empty, so the test cannot hang here.
    for (int i = 0; i < 1000 && host::Sprite::PrefetchQueued() > 0; ++i)
        host::Sprite::PrefetchStep(1 << 22);
    for (const auto &image : armature->Images()) {
        // The picture must exist, or an unchanged queue below could simply mean that there was
        // nothing to read.
        ASSERT_TRUE(host::Resources::Find(image.path, {".png"})) << image.path;
        // Asking again for a picture that was already read must add nothing to the queue, so an
        // unchanged count is the proof.
        const size_t before = host::Sprite::PrefetchQueued();
        host::Sprite::Prefetch(image.path);
        EXPECT_EQ(host::Sprite::PrefetchQueued(), before) << image.path << " was read already";
    }
}

// Later starts: no video; the home city, after the one-off drop of runs saved by older builds.
TEST_F(HomeSceneTest, LaterStartsEnterTheHomeCity) {
    // An unfinished run with task 4, saved while the tag that marks the drop as done is still
    // absent.
    StorageModule::SaveInt(StorageKey::RoguelikeCurrentTaskID, 4);
    ReadyToStart();
    Notices video(NoticeID::PLAY_VIDEO);
    TapStart();
    StepSeconds(0.25);
    Settle();
    DataModule::Instance()->SetV0(true);
    StepSeconds(scene->changescene->AnimationDuration("start") + 0.1);
    EXPECT_TRUE(video.calls.empty());
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Normal);
    EXPECT_EQ(LogicModule::Instance()->Value(), 0) << "the home city at portal 0";
    // The tag records that the old runs have been dropped, so that runs saved later are kept; the
    // next test sets it by hand.
    EXPECT_TRUE(FrameTools::HasStruct(SDK_Configs::TaskTag));
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::RoguelikeCurrentTaskID, 0), 0) << "the old run was dropped";
}

// Once the old runs are dropped, a run saved since is taken up again on the world map.
TEST_F(HomeSceneTest, ASavedRunOpensTheWorldMapAtItsFloor) {
    FrameTools::SaveStruct(SDK_Configs::TaskTag, true);
    SetState(LoadState::GameConfig_Loading);
    OpenTitle();
    Notices frames(NoticeID::ADD_FRAME);
    // With the tag set this run is kept: task 4 and floor 2 become the second and third argument
    // of the world map window. ToMainCity is called directly, without the login and the
    // transition.
    StorageModule::SaveInt(StorageKey::RoguelikeCurrentTaskID, 4);
    StorageModule::SaveInt(StorageKey::RoguelikeCurrentFloorIndex, 2);
    scene->ToMainCity();
    ASSERT_EQ(frames.calls.size(), 1u);
    const Args &map = frames.calls[0];
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(ArgsTool::Get<int>(&map, 0), Tools::FRAME_ID_WORLDMAP);
    EXPECT_EQ(ArgsTool::Get<int>(&map, 1), 4);
    EXPECT_EQ(ArgsTool::Get<int>(&map, 2), 2);
    EXPECT_EQ(ArgsTool::Get<bool>(&map, 3, true), false);
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Old) << "no mode change before the hero walks there";

    // Task 0 stands for no saved run, so no second window is added and the mode changes to the
    // home city.
    StorageModule::SaveInt(StorageKey::RoguelikeCurrentTaskID, 0);
    scene->ToMainCity();
    EXPECT_EQ(frames.calls.size(), 1u);
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Normal);
}

TEST_F(HomeSceneTest, LoginErrorsShowTheirTextFromTheSecondOn) {
    SetState(LoadState::GameConfig_Loading);
    OpenTitle();
    // The first error sets tryed and stays off the screen. Its record carries the fixed unknown
    // text and not "init failed".
    NoticeUI::Broadcast(NoticeID::LOGIN_ERROR, Args{std::string("init failed")});
    EXPECT_FALSE(Shown(scene->errorcode.Get())) << "the first one only retries the SDK";
    EXPECT_TRUE(scene->tryed);
    EXPECT_EQ(Count("LoginError Unknown zzz"), 1);

    // No argument at all must neither crash nor bring up an empty label, although tryed is already
    // set.
    NoticeUI::Broadcast(NoticeID::LOGIN_ERROR, Args{});
    EXPECT_FALSE(Shown(scene->errorcode.Get())) << "an error without text shows nothing";
    EXPECT_EQ(Count("LoginError Unknown zzz"), 2);

    NoticeUI::Broadcast(NoticeID::LOGIN_ERROR, Args{std::string("code 7")});
    EXPECT_TRUE(Shown(scene->errorcode.Get()));
    EXPECT_EQ(scene->errorcode->GetText(), "code 7");
    EXPECT_EQ(Count("LoginError code 7"), 1);
}

TEST_F(HomeSceneTest, VersionsCompareAsDottedNumbers) {
    // The parts compare as numbers: 1.9.5 is below 1.10 because 9 < 10, while as text it would be
    // above. With equal leading parts the longer one is higher, so 1.2 is below 1.2.0. An empty or
    // unreadable version, or a pair without dots such as 1 and 2, does not count as below.
    struct Case {
        const char *mine, *other;
        bool below;
    } cases[] = {
        {"1.9.5", "1.9.5", false}, {"1.9.5", "1.10", true},  {"1.2", "1.2.0", true}, {"2.0", "1.9.9.9", false},
        {"1.9.5", "", false},      {"1.9.5", "soon", false}, {"1", "2", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HomeScene::VersionBelow(c.mine, c.other), c.below) << c.mine << " vs " << c.other;
    EXPECT_TRUE(log.HasError("soon")) << "a version the server should not send is logged";
}

} // namespace
