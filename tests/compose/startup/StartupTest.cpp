#include "compose/startup/Startup.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "compose/startup/DataLoader.h"
#include "compose/startup/DeviceModule.h"
#include "compose/startup/RootModule_Extern.h"
#include "core/economy/PPModule.h"
#include "core/profile/DataModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "core/tools/Tools.h"
#include "host/loop/Application.h"
#include "host/net/Http.h"
#include "host/platform/AnalyticsService.h"
#include "host/platform/CrashReportService.h"
#include "host/platform/Settings.h"
#include "host/store/KeyValueStore.h"
#include "kit/frame/NuroFrameManager.h"
#include "kit/popup/PopNoticeModule.h"
#include "modes/logic/LogicModule.h"
#include "online/account/AccountModule.h"
#include "online/account/ChannelSDK.h"
#include "online/account/TolvekAccountModule.h"
#include "online/live/CheckinModule.h"
#include "online/live/ReplenishmentModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace NuroGame;

// The start-up road on the game's own tables, against the local game server on loopback.
class StartupTest : public nurotest::HostTest {
protected:
    StartupTest() : settings(host::Settings::Generate()) {
        host::KeyValueStore::Default().DeleteAll();
        host::Settings::SetCurrent(settings);
        server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
        EXPECT_GT(server->Start(0), 0);
        std::string base = server->BaseUrl();
        ServerModule::LaunchURL = base;
        host::AnalyticsService::Reset();
        host::CrashReportService::Reset();
        ChannelSDK::Instance().Reset();
        AnalyticsFacade::Clear();
        static const char key = 0;
        syncCall = NoticeCall::Bind(this, &key, [this](NoticeID, Args *) { ++syncs; });
        NoticeUI::RegisterNotice(NoticeID::SERVER_TIME_UPDATE, syncCall);
    }
    ~StartupTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::SERVER_TIME_UPDATE, syncCall);
        RootModule::DestroyInstance();
        RootModule::LoginData.clear();
        host::Http::CancelAll();
        host::Http::CloseConnections();
        server.reset();
        ServerModule::LaunchURL.clear();
        ChannelSDK::Instance().Reset();
        host::AnalyticsService::Reset();
        host::CrashReportService::Reset();
        host::Settings::SetCurrent(std::nullopt);
        host::KeyValueStore::Default().DeleteAll();
    }

    // The registry's module objects, in the order they were made.
    static std::vector<std::string> ModuleNames() {
        std::vector<std::string> names;
        host::Object *root = RootModule::Instance()->GetObject();
        for (size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->Child(i)->Name());
        return names;
    }
    static long IndexOf(const std::vector<std::string> &names, const std::string &name) {
        auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : it - names.begin();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto &call : AnalyticsFacade::Calls())
            if (call.method == "OnEvent")
                names.push_back(call.text);
        return names;
    }
    // Successful clock synchronisations so far, every request in flight answered first.
    int Syncs() {
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        return syncs;
    }
    // Frames and answers until the version chain has stopped moving.
    void SettleChain() {
        for (int i = 0; i < 400; ++i) {
            host::Http::RunUntilIdle(5);
            Step();
            VersionModule *version = VersionModule::Instance();
            int state = version ? static_cast<int>(version->State) : 0;
            if (state != 0 && state != 3 && host::Http::PendingCount() == 0)
                return;
        }
        ADD_FAILURE() << "the version chain never ended";
    }

    host::Settings settings;
    std::unique_ptr<devserver::GameServer> server;
    int syncs = 0;
    NoticeCall syncCall;
};

const std::vector<std::string> PreLoginOrder = {
    "DeviceModule",    "TimeModule",    "LocalModule",         "AdModule",
    "AudioModule",     "CheckinModule", "ReplenishmentModule", "BehaviorTreeModule",
    "OtherSDKsModule", "AccountModule", "AnalyticsModule",     "TimeOnlineModule"};

TEST_F(StartupTest, InitModulesCreatesThePreLoginModulesInOrder) {
    host::Application::SetSleepTimeout(-1);
    host::KeyValueStore::Default().SetString("gid", "994@7");
    RootModule_Extern::InitModules(RootModule::Instance());

    auto names = ModuleNames();
    long last = -1;
    for (const auto &name : PreLoginOrder) {
        long at = IndexOf(names, name);
        ASSERT_GE(at, 0) << name << " was not created";
        EXPECT_GT(at, last) << name << " came out of order";
        last = at;
    }
    EXPECT_EQ(host::Application::SleepTimeout(), RootModule_Extern::SleepTimeoutSeconds);
    EXPECT_EQ(Syncs(), 1) << "the clock's creation starts one synchronisation";
    // The side SDKs start with the account module's channel in decimal and the device's previous account.
    int channel = AccountModule::Instance()->ChannelID();
    EXPECT_TRUE(host::CrashReportService::Started());
    EXPECT_EQ(host::CrashReportService::Current().userId, "old994@7");
    EXPECT_EQ(host::CrashReportService::Current().channel, std::to_string(channel));
    EXPECT_TRUE(host::AnalyticsService::Started());
    EXPECT_FALSE(log.HasError("TimeOnlineModule"));
}

// The version chain makes the modules of the login's world, the check-in calendar and the owed-purchase
// check among them, and the two interval refills then fill PP and the main chest.
TEST_F(StartupTest, TheVersionChainStartsTheModulesAndTheRefills) {
    Startup::RegisterScenes(World());
    World().Scenes().LoadSceneNow(Startup::LogoScene);
    SettleChain();
    ASSERT_EQ(VersionModule::Instance()->State, LoadState::Notice_None);
    RootModule *root = RootModule::Instance();
    EXPECT_TRUE(root->HasModule<CheckinModule>());
    EXPECT_TRUE(root->HasModule<ReplenishmentModule>());
    auto names = ModuleNames();
    for (const auto &name : PreLoginOrder)
        EXPECT_GE(IndexOf(names, name), 0) << name << " was not created";

    // After login the refills take their events from the profile: three PP intervals and one chest interval
    // have passed while the game was closed.
    DataModule &data = *DataModule::Instance();
    int64_t now = TimeModule::Instance()->NowTick();
    data.SetPP(5);
    data.SetMainBox(0);
    data.SetTimeEventList({{TimeOnlineModule::PP, now - 3 * 360 - 10}, {TimeOnlineModule::MainBox, now - 310}});
    TimeOnlineModule::Instance()->InitModule();
    StepSeconds(0.6);
    EXPECT_EQ(data.PP(), 8);
    EXPECT_EQ(data.MainBox(), 1);
    EXPECT_FALSE(log.HasError("没有Callback"));
    // The refills bring PP only up to the cap.
    data.SetTimeEventList({{TimeOnlineModule::PP, TimeModule::Instance()->NowTick() - 100 * 360 - 10}});
    TimeOnlineModule::Instance()->InitModule();
    StepSeconds(0.6);
    EXPECT_EQ(data.PP(), PPModule::Instance()->PPMaxNum());
}

// The app's own start: the logo scene, the version chain, the title scene's login through the channel stand-in
// against the local server, then the home city. Every module the start-up and the login make is there, and
// every page the arrival queues is answered, so the pop-up queue drains to empty.
TEST_F(StartupTest, TheGameStartsLogsInAndArrivesHomeWithTheArrivalQueueDrained) {
    Startup::Start(World());
    SettleChain();
    StepSeconds(3); // the logos
    ASSERT_EQ(World().Scenes().ActiveSceneName(), DataLoader::TitleScene);
    bool loggedIn = false;
    static const char key = 0;
    NoticeCall onLogin = NoticeCall::Bind(this, &key, [&](NoticeID, Args *) { loggedIn = true; });
    NoticeUI::RegisterNotice(NoticeID::HOME_LOGINSUCCESS, onLogin);
    NoticeUI::Broadcast(NoticeID::HOME_SHOWLOGIN);
    for (int i = 0; i < 600 && !loggedIn; ++i) {
        host::Http::RunUntilIdle(5);
        Step();
    }
    NoticeUI::UnRegisterNotice(NoticeID::HOME_LOGINSUCCESS, onLogin);
    ASSERT_TRUE(loggedIn) << "the login never succeeded";

    RootModule *root = RootModule::Instance();
    auto names = ModuleNames();
    for (const auto &name : PreLoginOrder)
        EXPECT_GE(IndexOf(names, name), 0) << name << " was not created at start-up";
    EXPECT_TRUE(root->HasModule<TolvekAccountModule>());
    EXPECT_TRUE(root->HasModule<DataModule>());
    EXPECT_FALSE(DataModule::Instance()->Values().empty()) << "the profile came down from the server";

    LogicModule::Instance()->EnterNext(ProcessType::Normal, 0);
    // The player reads each page the arrival shows and closes it, as the page's own button would.
    const std::vector<int> pages = {Tools::FRAME_ID_TUTORIAL, Tools::FRAME_ID_CHECKIN_FRAME,
                                    Tools::FRAME_ID_MONTHLY_FRAME, Tools::FRAME_ID_WEEKLY_FRAME};
    for (int i = 0; i < 60 * 12; ++i) {
        host::Http::RunUntilIdle(2);
        Step();
        if (i % 60 == 59)
            if (NuroFrameManager *frames = NuroFrameManager::GetShared())
                for (int page : pages)
                    if (!frames->FramesOf(page).empty())
                        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{page});
    }
    EXPECT_EQ(World().Scenes().ActiveSceneName(), "scene_new");
    PopNoticeModule *pops = PopNoticeModule::Instance();
    ASSERT_NE(pops, nullptr);
    EXPECT_EQ(pops->Count(), 0u) << "a page of the arrival queue was never answered";
    for (const auto &e : log.errors)
        ADD_FAILURE() << e;
}

TEST_F(StartupTest, ARetryInTheSameRegistryReusesEveryModule) {
    RootModule_Extern::InitModules(RootModule::Instance());
    auto first = ModuleNames();
    host::Application::SetSleepTimeout(-1);
    EXPECT_EQ(Syncs(), 1);
    log.Clear();
    RootModule_Extern::InitModules(RootModule::Instance());
    EXPECT_EQ(ModuleNames(), first) << "nothing is created or initialised twice";
    EXPECT_EQ(host::Application::SleepTimeout(), RootModule_Extern::SleepTimeoutSeconds) << "set again";
    EXPECT_EQ(Syncs(), 1);
    EXPECT_TRUE(log.errors.empty()) << "the refills are registered again without a duplicate error";

    // After a logout the registry is new and the same order comes back.
    RootModule::DestroyInstance();
    RootModule_Extern::InitModules(RootModule::Instance());
    EXPECT_EQ(ModuleNames(), first);
    EXPECT_EQ(Syncs(), 2);
}

TEST_F(StartupTest, DeviceEventsAreRecordedAndSentOnLeaving) {
    host::KeyValueStore::Default().SetString("Publish", "1");
    RootModule_Extern::InitModules(RootModule::Instance());
    auto *logModule = ServerLogModule::Instance();
    Step();
    // No log server here: a send empties the queue, so what is still queued was not sent.
    World().SendApplicationFocus(true);
    EXPECT_EQ(logModule->Queue(), std::vector<std::string>{"[9-10-1]"});
    World().SendApplicationFocus(false);
    EXPECT_TRUE(logModule->Queue().empty()) << "focus loss sends";
    World().SendApplicationPause(true);
    EXPECT_TRUE(logModule->Queue().empty()) << "pause sends";
    int before = Syncs();
    World().SendApplicationPause(false);
    EXPECT_EQ(logModule->Queue(), std::vector<std::string>{"[9-9-0]"});
    EXPECT_EQ(Syncs(), before + 1) << "resuming re-synchronises the server clock once";
    World().SendApplicationQuit();
    EXPECT_TRUE(logModule->Queue().empty());
}

} // namespace
