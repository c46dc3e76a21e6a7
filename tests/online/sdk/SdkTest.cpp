/*
 * Exercises the analytics, advert, crash-report, permission and channel-link code by calling the
 * game modules and reading back what the host services recorded. The fixture resets those
 * process-wide services around a test and collects what the analytics SDK received in sdkEvents,
 * while the adverts are also checked through the client log's queue. Scripts for channel, provider
 * or outcomes are set before the module call that reads them, because several modules act on them
 * as they are created or initialised. Advert timing runs on the fixture's stepped clock.
 */
#include "base/registry/RootModule.h"
#include "core/audio/AudioModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/time/DayModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/log/Log.h"
#include "host/net/Http.h"
#include "host/platform/AnalyticsService.h"
#include "host/platform/AndroidBridge.h"
#include "host/platform/CrashReportService.h"
#include "host/platform/Permissions.h"
#include "host/platform/RewardedAdService.h"
#include "host/store/KeyValueStore.h"
#include "online/account/AccountModule.h"
#include "online/account/ChannelSDK.h"
#include "online/account/ChannelSDKModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AdModuleLocal.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/AnalyticsSDKModule.h"
#include "online/sdk/AndroidModule.h"
#include "online/sdk/NuroExtern.h"
#include "online/sdk/OtherSDKsModule.h"
#include "online/sdk/PermissionModule.h"
#include "online/sdk/SDKMap.h"
#include "online/sdk/SDK_Configs.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace NuroGame;
using host::AnalyticsService;

// The services, the key-value store and the module registry are static, so they outlive a test.
// The fixture therefore resets them both when it is built and when it goes, and a test needs no
// knowledge of what ran before it.
class SdkTest : public nurotest::HostTest {
protected:
    SdkTest() {
        host::KeyValueStore::Default().DeleteAll();
        AnalyticsService::Reset();
        host::CrashReportService::Reset();
        host::RewardedAdService::Reset();
        host::Permissions::Reset();
        host::AndroidBridge::Reset();
        AnalyticsFacade::Clear();
        SDKMap::SetAdProvider(SDKMap::AdProvider::Empty);
        ChannelSDK::Instance().Reset(); // the local channel, 994
        // The lambda holds a pointer to this fixture, so the service must not call it once the
        // fixture is gone.
        sink = AnalyticsService::AddSink([this](const AnalyticsService::Event &e) { sdkEvents.push_back(e); });
    }
    ~SdkTest() override {
        // The modules are destroyed first, while the services, the facade and the store they work
        // with still have their contents; those are emptied only afterwards.
        RootModule::DestroyInstance();
        ChannelSDK::Instance().Reset();
        SDKMap::SetAdProvider(SDKMap::AdProvider::Empty);
        AnalyticsService::Reset();
        host::CrashReportService::Reset();
        host::RewardedAdService::Reset();
        host::Permissions::Reset();
        host::AndroidBridge::Reset();
        AnalyticsFacade::Clear();
        host::KeyValueStore::Default().DeleteAll();
    }
    // The custom events the SDK received, by name.
    std::vector<std::string> SentEvents() const {
        // Only records of kind "event" count. Rewards, purchases, missions and levels are left
        // out, so this list can be shorter than sdkEvents; the order of sending is kept.
        std::vector<std::string> names;
        for (auto &e : sdkEvents)
            if (e.kind == "event")
                names.push_back(e.name);
        return names;
    }
    std::vector<std::string> Queue() { return ServerLogModule::Instance()->Queue(); }

    int sink = 0;
    std::vector<AnalyticsService::Event> sdkEvents;
};

TEST_F(SdkTest, TheAnalyticsModuleStartsTheSdkWithTheChannel) {
    // The channel is scripted before the first Instance() call, because the SDK is already running
    // when that call returns. The number 995 then comes back on the event as the text "995".
    ChannelSDK::Instance().script.channelType = 995;
    auto *analytics = AnalyticsModule::Instance();
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(AnalyticsService::Started());
    analytics->Event("home");
    ASSERT_EQ(sdkEvents.size(), 1u);
    EXPECT_EQ(sdkEvents[0].channel, "995");
    // An event sent without a value carries an empty object, not null.
    EXPECT_EQ(sdkEvents[0].fields, nlohmann::json::object());
}

TEST_F(SdkTest, TheMapNamesTheChannelAdapterAndTheAccountModuleGoesThroughIt) {
    iAccount *account = SDKMap::Account();
    ASSERT_NE(account, nullptr);
    // The cast makes both sides interface pointers. In a class with several bases the interface
    // can sit at another address than the object itself, so identity is compared on the interface.
    EXPECT_EQ(account, static_cast<iAccount *>(RootModule::Instance()->GetModule<ChannelSDKModule>()));
    EXPECT_EQ(AccountModule::Account(), account);
    EXPECT_EQ(SDKMap::Account(), account) << "one adapter for the registry's life";
}

// Numbered funnels go out only as an unbroken run from step 0.
TEST_F(SdkTest, NumberedFunnelSteps) {
    struct Case {
        const char *name;
        // Puts a "gid" into the store before the module is made, the sign of a device that already
        // holds an account. It silences the first-login funnel but not the ordinary one.
        bool gidStored;
        bool onlyfirst;
        std::vector<int> steps;
        std::vector<std::string> sent;
    };
    // A step is sent if it is 0 or exactly one above the last one sent. In {0, 1, 2, 4, 5} the 4
    // does not follow 2 and closes the run, so 5 is dropped too although it follows 4. In {0, 1,
    // 1, 2} the second 1 closes the run, and 2 is lost with it.
    const std::vector<Case> cases = {
        {"unbroken run", false, false, {0, 1, 2}, {"LoginProcess00", "LoginProcess01", "LoginProcess02"}},
        {"a skipped step ends the run",
         false,
         false,
         {0, 1, 2, 4, 5},
         {"LoginProcess00", "LoginProcess01", "LoginProcess02"}},
        {"a repeated step ends it too", false, false, {0, 1, 1, 2}, {"LoginProcess00", "LoginProcess01"}},
        {"step 0 starts again",
         false,
         false,
         {0, 1, 0, 1},
         {"LoginProcess00", "LoginProcess01", "LoginProcess00", "LoginProcess01"}},
        {"no step 0, nothing", false, false, {1, 2}, {}},
        {"first login with an account on the device", true, true, {0, 1, 2}, {}},
        {"first login on a fresh device", false, true, {0, 1}, {"FirstLoginProcess00", "FirstLoginProcess01"}},
        {"logins with an account on the device", true, false, {0, 1}, {"LoginProcess00", "LoginProcess01"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both places that remember progress are emptied for a case: the store keeps the marks of
        // first-login steps, and the module keeps the last step. The gid is written after this and
        // before Instance().
        host::KeyValueStore::Default().DeleteAll();
        RootModule::DestroyInstance();
        sdkEvents.clear();
        if (c.gidStored)
            host::KeyValueStore::Default().SetString("gid", "994@1");
        auto *analytics = AnalyticsModule::Instance();
        std::string event = c.onlyfirst ? AnalyticsModule::FirstLoginProcess : AnalyticsModule::LoginProcess;
        // A numeric step is appended to the event name with two digits, so step 1 of LoginProcess
        // goes out as LoginProcess01.
        for (int step : c.steps)
            analytics->Step(c.onlyfirst, event, step);
        EXPECT_EQ(SentEvents(), c.sent);
    }
    // Every step carries the app version.
    ASSERT_FALSE(sdkEvents.empty());
    // The list is cleared at the start of a turn, not at its end, so the events of the last case
    // are still here to look at.
    EXPECT_TRUE(sdkEvents.back().fields.contains("version"));
}

TEST_F(SdkTest, FirstLoginStartsOnlyOncePerDevice) {
    auto *analytics = AnalyticsModule::Instance();
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, 0);
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, 1);
    // Step 0 has already gone out on this device, so it is refused and the run closes. The 2 that
    // follows is refused as well, even though 1 was the last step sent.
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, 0);
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, 2);
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"FirstLoginProcess00", "FirstLoginProcess01"}));
    // The value -1 means that no run is open, so only a step 0 could start one.
    EXPECT_EQ(analytics->LastStep(AnalyticsModule::FirstLoginProcess), -1) << "the refused step 0 ended it";

    // A step given as text stands outside the numbered run and goes out although the run is
    // closed. The first "giveup" leaves a mark in the store and the second is dropped because of
    // it. These three calls therefore add two events to the two numbered ones, four in all.
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, "giveup");
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, "giveup");
    analytics->Step(false, "Other", "x");
    EXPECT_EQ(SentEvents().size(), 4u);
    EXPECT_EQ(SentEvents()[2], "FirstLoginProcessgiveup");
    EXPECT_EQ(SentEvents()[3], "Otherx");
    // The mark's key joins "Analytics", the event name and the step with hyphens.
    EXPECT_TRUE(host::KeyValueStore::Default().HasKey("Analytics-FirstLoginProcess-giveup"));
}

TEST_F(SdkTest, EventsReachTheFacadeAndTheSdk) {
    auto *analytics = AnalyticsModule::Instance();
    // Reading the practice level makes no practice module.
    analytics->EventWithData("probe", 0, false, true, false, false, false, false);
    EXPECT_FALSE(RootModule::Instance()->HasModule<PlayerModule>());
    ASSERT_EQ(sdkEvents.size(), 1u);
    // With no practice module to ask, the level goes out as the text "0".
    EXPECT_EQ(sdkEvents[0].fields["practicelv"], "0");
    // Both records are emptied so that the counts of seven further down cover the same calls.
    sdkEvents.clear();
    AnalyticsFacade::Clear();

    PlayerModule::Instance()->SetPractice(12);
    DataModule *data = DataModule::Instance();
    data->SetCurrentHero(6002);
    // The expiry days are set relative to today, so the outcome does not depend on the date the
    // test runs: today + 5 reads as "True", today - 1 as "False".
    int today = DayModule::Instance()->Days();
    data->SetVipExpire(today + 5);
    data->SetWeeklyVipExpire(today - 1); // the weekly card has lapsed

    analytics->EventWithData("StartBuy pack", 60, true, true, true, true, true, true);
    ASSERT_EQ(sdkEvents.size(), 1u);
    // This refers to an element inside the vector. The calls further down append events and may
    // move the elements, so the reference is read only before them.
    const auto &fields = sdkEvents[0].fields;
    EXPECT_EQ(fields.size(), 7u);
    // The value stays a number, while the level, the hero and the two card states go out as text.
    EXPECT_EQ(fields["value"], 60);
    EXPECT_EQ(fields["practicelv"], "12");
    EXPECT_EQ(fields["hero"], "6002");
    EXPECT_EQ(fields["vip"], "True");
    EXPECT_EQ(fields["week"], "False");
    EXPECT_TRUE(fields["star"].is_string());

    analytics->Event("topstage", 10103);
    // The profile reports through the facade directly, which hands it on to the SDK.
    AnalyticsFacade::Value("gold", "Shop", -30);
    AnalyticsFacade::OnReward(50, "Mail");
    analytics->OnPurchase("Relive", 1, 10);
    // The stage id is given only at the start. EndStage(false) reports a failure for the stage
    // remembered from here, so the last record is named "10102".
    analytics->StartStage(10102);
    analytics->EndStage(false);
    // One event from the purchase call above plus the six calls since then.
    ASSERT_EQ(sdkEvents.size(), 7u);
    EXPECT_EQ(sdkEvents[1].fields, (nlohmann::json{{"value", 10103}}));
    EXPECT_EQ(sdkEvents[2].name, "gold");
    // Value() uses its second argument as the field name, whereas Event() files its number under
    // "value".
    EXPECT_EQ(sdkEvents[2].fields, (nlohmann::json{{"Shop", -30}}));
    EXPECT_EQ(sdkEvents[3].kind, "reward");
    EXPECT_EQ(sdkEvents[4].kind, "purchase");
    EXPECT_EQ(sdkEvents[5].kind, "mission_begin");
    EXPECT_EQ(sdkEvents[6].kind, "mission_failed");
    EXPECT_EQ(sdkEvents[6].name, "10102") << "the end names the stage that began";
    EXPECT_EQ(AnalyticsFacade::Calls().size(), 7u) << "the facade records what it hands on";

    // After a logout the facade keeps recording but nothing reaches the SDK until the module is back.
    RootModule::DestroyInstance();
    AnalyticsFacade::OnReward(1, "Mail");
    EXPECT_EQ(sdkEvents.size(), 7u);
}

TEST_F(SdkTest, TheAccountLevelNeedsAnAccount) {
    auto *analytics = AnalyticsModule::Instance();
    // Without an account the level is dropped and not kept for later: after SetAccount only the 4
    // turns up. The other of the two records comes from SetAccount itself.
    analytics->UserLevel(3);
    EXPECT_TRUE(sdkEvents.empty());
    analytics->SetAccount("994@5", "bob");
    analytics->UserLevel(4);
    ASSERT_EQ(sdkEvents.size(), 2u);
    EXPECT_EQ(sdkEvents[1].kind, "level");
    EXPECT_EQ(sdkEvents[1].account, "994@5");
}

TEST_F(SdkTest, CrashReportsCarryTheStartUpAccountUntilLogin) {
    auto *sdks = OtherSDKsModule::Instance();
    // The second argument is the account known at start-up. It labels reports until SetAccount
    // replaces it.
    sdks->InitSDKs("994", "old994@3");
    ASSERT_TRUE(host::CrashReportService::Started());
    // The reported version is the channel and the app version joined by "@".
    EXPECT_EQ(host::CrashReportService::Current().version, "994@" + ConfigModule::AppVersion());
    // An error log line becomes a crash report that takes the user id held at that moment. The
    // first report therefore keeps the old id even though it is read after the account has
    // changed.
    host::Log::Error("something broke");
    sdks->SetAccount("994@4");
    host::Log::Error("broke again");
    const auto &reports = host::CrashReportService::Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].userId, "old994@3");
    EXPECT_EQ(reports[1].userId, "994@4");
    EXPECT_FALSE(sdks->IsSupportFunction(OtherSDKFuntionEnum::CommunityForum)) << "the forum button stays hidden";
    // Calling a function that is not supported gives an empty answer instead of failing.
    EXPECT_TRUE(sdks->CallFunction(OtherSDKFuntionEnum::CommunityForum, {}).empty());
}

// Adds the advert, profile and audio modules to the fixture. The base constructor has already run,
// so they start with an empty store and the empty advert provider.
class AdTest : public SdkTest {
protected:
    AdTest() {
        ads = AdModule::Instance();
        data = DataModule::Instance();
        audio = AudioModule::Instance();
        ServerLogModule::Instance();
        // Offline the client log keeps its queue, so the test can read what the ads wrote to it.
        host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
        Step();
    }
    // The override is static too and has to be lifted here. This destructor runs before the base
    // one, so the registry is still standing at that point.
    ~AdTest() override { host::Http::SetReachabilityOverride(std::nullopt); }
    // Builds the reward callback given to the advert module. It files the reason, so the length of
    // granted is the number of rewards paid out, and it fails the test if it is ever called with
    // false.
    AdModule::RewardAction Grant() {
        return [this](AdModule::AdReason reason, bool ok) {
            granted.push_back(reason);
            EXPECT_TRUE(ok);
        };
    }
    AdModule *ads = nullptr;
    DataModule *data = nullptr;
    AudioModule *audio = nullptr;
    std::vector<AdModule::AdReason> granted;
};

TEST_F(AdTest, AVoucherIsSpentInsteadOfAVideo) {
    data->SetNoad(3);
    // InitSDK has not been called, yet a reward is ready, because a voucher is enough. Asking
    // spends nothing: the count is still 3 here and drops to 2 only when the reward is taken.
    EXPECT_TRUE(ads->ReadyReward(AdModule::AdReason::TV));
    ads->ShowRewardBasedVideo(AdModule::AdReason::Remake, Grant());
    EXPECT_EQ(data->Noad(), 2);
    EXPECT_EQ(granted, std::vector<AdModule::AdReason>{AdModule::AdReason::Remake});
    // The advert counter covers videos, so a reward paid with a voucher leaves it at 0.
    EXPECT_EQ(data->AdNumber(), 0);
    EXPECT_FALSE(audio->PlayingAd());
    EXPECT_EQ(Queue(), (std::vector<std::string>{"[9-5-5-1]", "[9-6-5-1]"}));
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"AdStart", "AdNoad"}));
    EXPECT_EQ(sdkEvents[0].fields, (nlohmann::json{{"reason", "Remake"}}));
}

TEST_F(AdTest, TheEmptyProviderIsNeverReadyButSucceedsAtOnce) {
    ads->InitSDK();
    EXPECT_FALSE(ads->ReadyReward(AdModule::AdReason::PP));
    EXPECT_EQ(Queue(), std::vector<std::string>{"[9-9]"});
    // Showing is not blocked by the negative readiness answer. The result arrives inside this
    // call, which is why no clock step is needed before the checks.
    ads->ShowRewardBasedVideo(AdModule::AdReason::Relive, Grant());
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(data->AdNumber(), 1);
    EXPECT_FALSE(audio->PlayingAd()) << "muted and unmuted inside the call";
    EXPECT_FALSE(ads->Muting());
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"AdStart", "AdShowSuccess"}));

    // A second success for the same video grants nothing and sends nothing, but still counts.
    ads->Callback(AdEvent::onShowSuccess, "");
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(data->AdNumber(), 2);
    EXPECT_EQ(SentEvents().size(), 2u);
    EXPECT_EQ(Queue().back(), "[9-7-2-2]");
}

TEST_F(AdTest, ALocalVideoGrantsOnlyWhenWatchedToTheEnd) {
    SDKMap::SetAdProvider(SDKMap::AdProvider::Local);
    // With these timings a video is loaded within 2 s and plays for 5 s. The steps below are
    // chosen around that: 2.0 s is still inside the video, and 2.0 + 3.5 = 5.5 s is past its end.
    host::RewardedAdService::SetTiming({0.5, 1.0, 5.0});
    // One outcome is scripted and the first show uses it up. The second show has no script left
    // and is watched through.
    host::RewardedAdService::ScriptShows({host::RewardedAdService::Outcome::Closed});
    // The advert module has existed since the fixture was built. The provider chosen above still
    // counts because it is set before this call.
    ads->InitSDK();
    EXPECT_FALSE(ads->ReadyReward(AdModule::AdReason::TV)) << "still loading";
    StepSeconds(2.0);
    ASSERT_TRUE(ads->ReadyReward(AdModule::AdReason::TV));

    // The player closes the first video early: no reward, the error goes to the client log.
    ads->ShowRewardBasedVideo(AdModule::AdReason::TV, Grant());
    EXPECT_TRUE(audio->PlayingAd());
    StepSeconds(2.0);
    EXPECT_TRUE(granted.empty()) << "nothing before the end";
    StepSeconds(3.5);
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(audio->PlayingAd()) << "a failure unmutes";
    // The queue line is the event name with the provider's message directly behind it, without a
    // separator.
    EXPECT_EQ(Queue().back(), "onShowFailedclosed before the end");
    EXPECT_EQ(data->AdNumber(), 0);

    // The next one loads again and is watched.
    StepSeconds(1.5);
    // No load was requested in between; 1.5 s is enough for the provider to fetch the next video
    // by itself.
    ads->ShowRewardBasedVideo(AdModule::AdReason::TV, Grant());
    StepSeconds(5.5);
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(data->AdNumber(), 1);
    EXPECT_FALSE(audio->PlayingAd());
}

TEST_F(AdTest, TheMuteEndsAfterThirtySecondsWithoutAnAnswer) {
    SDKMap::SetAdProvider(SDKMap::AdProvider::Local);
    // The video lasts 120 s, so no answer can come before the mute limit. The checks sit at 29.0 s
    // and at 29.0 + 1.5 = 30.5 s, just either side of 30.
    host::RewardedAdService::SetTiming({0.1, 0.1, 120.0});
    ads->InitSDK();
    StepSeconds(0.5);
    ads->ShowRewardBasedVideo(AdModule::AdReason::Store, Grant());
    StepSeconds(29.0);
    EXPECT_TRUE(audio->PlayingAd());
    StepSeconds(1.5);
    EXPECT_FALSE(audio->PlayingAd());
    EXPECT_TRUE(granted.empty());
}

TEST_F(AdTest, ProviderFailuresReachOnlyTheClientLog) {
    SDKMap::SetAdProvider(SDKMap::AdProvider::Local);
    // Only the first load fails. The provider tries again without being told to, and the 3 s below
    // leave room for that.
    host::RewardedAdService::FailNextLoads(1);
    ads->InitSDK();
    StepSeconds(3.0);
    // Queue() returns a new vector on each call, so the result is kept: both iterators of the
    // search must come from the same one.
    auto q = Queue();
    EXPECT_NE(std::find(q.begin(), q.end(), "onLoadFailedno fill"), q.end());
    EXPECT_TRUE(ads->ReadyReward(AdModule::AdReason::TV)) << "the provider tried again";
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SdkTest, PermissionsAskTheGameListMergedWithTheProviders) {
    SDKMap::SetAdProvider(SDKMap::AdProvider::Local);
    auto *provider = RootModule::Instance()->GetModule<AdModuleLocal>();
    // The list mixes an ordinary permission the game lacks with two special ones. Neither of the
    // special ones may appear in the system request below.
    provider->neededPermissions = {"android.permission.READ_PHONE_STATE", PermissionModule::SystemAlertWindow,
                                   "android.permission.ACCESS_WIFI_STATE", PermissionModule::WriteSettings};
    host::Permissions::Script("android.permission.READ_PHONE_STATE", host::Permissions::Result::Denied);
    std::optional<PermissionModule::Results> answer;
    PermissionModule::Instance()->RequestNes([&](const std::optional<PermissionModule::Results> &r) { answer = r; });

    // The game's own permissions come first, followed by the ordinary ones the provider adds.
    const std::vector<std::string> asked = {
        "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_EXTERNAL_STORAGE",
        "android.permission.READ_PHONE_STATE", "android.permission.ACCESS_WIFI_STATE"};
    ASSERT_EQ(host::Permissions::Asked().size(), 1u);
    EXPECT_EQ(host::Permissions::Asked()[0], asked);
    ASSERT_TRUE(answer.has_value());
    using R = host::Permissions::Result;
    // The results stand in the order of the request, so the scripted denial is the third.
    EXPECT_EQ(*answer, (PermissionModule::Results{R::Granted, R::Granted, R::Denied, R::Granted}));
    // The overlay is asked through its own settings page.
    EXPECT_EQ(host::AndroidBridge::Calls(),
              (std::vector<host::AndroidBridge::Call>{{"requestAlertWindowPermission", ""}}));
    EXPECT_TRUE(NuroExtern::CanDrawOverlays());

    // Once the overlay is allowed it is not asked again; what was granted is not asked again either.
    PermissionModule::Instance()->RequestNes(nullptr);
    EXPECT_EQ(host::AndroidBridge::Calls().size(), 1u);
    ASSERT_EQ(host::Permissions::Asked().size(), 2u);
    // Three of the four were granted and drop out, so the second request holds only the denied
    // one.
    EXPECT_EQ(host::Permissions::Asked()[1], std::vector<std::string>{"android.permission.READ_PHONE_STATE"});
}

TEST_F(SdkTest, OptionalPermissionsWithAnEmptyListAnswerNoArray) {
    // The expectation inside the callback proves nothing if the callback never runs, so the flag
    // shows that it did, and that it ran before RequestOpt returned.
    bool called = false;
    PermissionModule::Instance()->RequestOpt([&](const std::optional<PermissionModule::Results> &r) {
        called = true;
        EXPECT_FALSE(r.has_value());
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(host::Permissions::Asked().empty());
}

TEST_F(SdkTest, BridgeAnswers) {
    host::AndroidBridge::InstallPackage("nuro.store");
    EXPECT_TRUE(NuroExtern::InstalledApp("nuro.store"));
    // An empty name is answered with false, just like an unknown one.
    EXPECT_FALSE(NuroExtern::InstalledApp(""));
    EXPECT_FALSE(NuroExtern::InstalledApp("not.installed"));
    host::AndroidBridge::FailPackageQueries(true);
    EXPECT_FALSE(NuroExtern::InstalledApp("nuro.store")) << "a failing package manager reads as not installed";

    EXPECT_TRUE(NuroExtern::OneKeyGroup("123", "ios-key", "android-key"));
    NuroExtern::CallApp("nurostore://details?id=nuro.game");
    // The group call hands the bridge only the key for this platform. The package queries above
    // leave no entry in this list.
    EXPECT_EQ(host::AndroidBridge::Calls(),
              (std::vector<host::AndroidBridge::Call>{{"oneKeyGroupAndroid", "android-key"},
                                                      {"CallAppAndroid", "nurostore://details?id=nuro.game"}}));
    EXPECT_EQ(NuroExtern::GetInitStatus(), 0);
    auto *android = AndroidModule::Instance();
    EXPECT_EQ(android->GetActivity(), android->GetActivity());
    bool ran = false;
    // The task has finished by the time this returns, so the flag can be read straight away
    // without stepping a frame.
    android->RunOnUIThread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(SdkTest, PerChannelLinks) {
    for (int channel : {0, 994, 995, 1004})
        EXPECT_FALSE(SDK_Configs::GetURL(channel).empty()) << channel;
    // 993, 996 and 1005 lie right next to known channels, so a lookup by range instead of by exact
    // number would show up here. An unknown channel gets empty text from all four lookups.
    for (int channel : {-1, 1, 993, 996, 1005}) {
        EXPECT_EQ(SDK_Configs::GetURL(channel), "") << channel;
        EXPECT_EQ(SDK_Configs::GetUpdateURL(channel), "");
        EXPECT_EQ(SDK_Configs::GetUpdateURI(channel), "");
        EXPECT_EQ(SDK_Configs::GetAppStorePackageInfo(channel), "");
    }
    EXPECT_EQ(SDK_Configs::GetUpdateURI(1004), "") << "a store page but no update link";
    EXPECT_FALSE(SDK_Configs::GetUpdateURI(994).empty());
    EXPECT_FALSE(SDK_Configs::GetAppStorePackageInfo(994).empty());
}

} // namespace
