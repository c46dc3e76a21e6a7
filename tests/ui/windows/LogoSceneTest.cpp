#include "base/registry/RootModule.h"
#include "compose/startup/DataLoader.h"
#include "compose/startup/DeviceModule.h"
#include "compose/startup/Startup.h"
#include "host/loop/Time.h"
#include "host/net/Http.h"
#include "host/platform/AnalyticsService.h"
#include "host/scene/Object.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/startup/LoadState.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "support/HostFixture.h"
#include "ui/windows/NuroFade.h"
#include "ui/windows/NuroLogoManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace NuroGame;
using host::Object;

class LogoSceneTest : public nurotest::HostTest {
protected:
    LogoSceneTest() {
        host::KeyValueStore::Default().DeleteAll();
        host::AnalyticsService::Reset();
        AnalyticsFacade::Clear();
        RootModule::LoginData.clear();
    }
    ~LogoSceneTest() override {
        RootModule::DestroyInstance();
        RootModule::LoginData.clear();
        host::Http::CancelAll();
        host::Time::SetTimeScale(1);
        host::AnalyticsService::Reset();
        host::KeyValueStore::Default().DeleteAll();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto &call : AnalyticsFacade::Calls())
            if (call.method == "OnEvent")
                names.push_back(call.text);
        return names;
    }
    // The records stay queued: the test reads them where the log server would.
    static void HoldLog() { ServerLogModule::Instance()->SetEnabled(false); }
    static std::vector<std::string> LogoRecords() {
        std::vector<std::string> out;
        for (const auto &r : ServerLogModule::Instance()->Queue())
            if (r.rfind("[1-2-", 0) == 0)
                out.push_back(r);
        return out;
    }

    // A logo scene made by hand: the loader and logos are in place before the manager wakes. The loader object
    // carries no DataLoader here, so waking it shows the hand-over without leaving the scene.
    struct HandMade {
        Object *root = nullptr;
        Object *loader = nullptr;
        std::vector<host::Image *> images;
        NuroLogoManager *manager = nullptr;
    };
    static HandMade Build(const std::vector<LogoStruct> &timings) {
        HandMade made;
        made.root = Object::Create("logo");
        made.root->SetActive(false);
        made.loader = Object::Create("DataLoader", made.root);
        made.loader->SetActive(false);
        std::vector<LogoStruct> logos = timings;
        for (size_t i = 0; i < logos.size(); ++i) {
            Object *logo = Object::Create("Logo" + std::to_string(i), made.root);
            logo->AddComponent<host::RectTransform>();
            made.images.push_back(logo->AddComponent<host::Image>());
            logos[i].animation = host::Ref<NuroFade>(logo->AddComponent<NuroFade>());
        }
        made.manager = made.root->AddComponent<NuroLogoManager>();
        made.manager->logos = logos;
        made.manager->dataLoader = host::Ref<Object>(made.loader);
        made.root->SetActive(true);
        HoldLog();
        return made;
    }
    static LogoStruct Timing(float delay, float in, float shown, float out) {
        LogoStruct logo;
        logo.start_delay = delay;
        logo.fadein = in;
        logo.dur = shown;
        logo.fadeout = out;
        return logo;
    }
};

// The registry comes with the first client-log record, then the wipe takes what an old install left.
TEST_F(LogoSceneTest, FirstStartWipesTheStoreAndKeepsThePublishMarker) {
    auto &store = host::KeyValueStore::Default();
    store.SetString("StageRecord", "left over from an old install");
    store.SetInt("Analytics-FirstLoginProcess", 0);
    Startup::RegisterScenes(World());
    World().Scenes().LoadSceneNow(Startup::LogoScene);

    EXPECT_FALSE(store.HasKey("StageRecord"));
    EXPECT_TRUE(store.HasKey("Publish"));
    ASSERT_NE(ServerLogModule::Instance(), nullptr);
    // The counter "1-1" was written before the wipe took it away again.
    EXPECT_EQ(ServerLogModule::Instance()->Queue(), std::vector<std::string>{"[1-1-1]"});
    EXPECT_FALSE(store.HasKey("1-1"));
    // The once-only marker went with the wipe, so the first-login funnel starts on this device.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"FirstLoginProcess00", "LoginProcess00"}));
    EXPECT_TRUE(store.HasKey("Analytics-FirstLoginProcess"));
}

TEST_F(LogoSceneTest, LaterStartsKeepTheStore) {
    auto &store = host::KeyValueStore::Default();
    store.SetString("Publish", "1");
    store.SetString("StageRecord", "kept");
    store.SetString("gid", "994@1");
    Startup::RegisterScenes(World());
    World().Scenes().LoadSceneNow(Startup::LogoScene);
    EXPECT_EQ(store.GetString("StageRecord"), "kept");
    EXPECT_EQ(store.GetInt("1-1"), 1);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"LoginProcess00"}) << "an account has played here before";
}

// The shipped scene: two logos, both see-through before the first frame, the version chain started beside
// them, and the title scene about two and a half seconds later.
TEST_F(LogoSceneTest, TheShippedLogosLeadToTheTitleSceneInAboutTwoAndAHalfSeconds) {
    Startup::RegisterScenes(World());
    World().Scenes().LoadSceneNow(Startup::LogoScene);
    HoldLog();
    Object *root = World().FindObject("logo");
    ASSERT_NE(root, nullptr);
    auto *manager = root->GetComponent<NuroLogoManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->logos.size(), 2u);
    float total = 0;
    for (const auto &logo : manager->logos) {
        ASSERT_TRUE(logo.animation) << "every logo has its fade";
        auto images = logo.animation->GetObject()->GetComponentsInChildren<host::Image>();
        ASSERT_FALSE(images.empty());
        for (auto *image : images)
            EXPECT_EQ(image->color.a, 0.0f);
        total += logo.start_delay + logo.fadein + logo.dur + logo.fadeout;
    }
    EXPECT_GT(total, 2.0f);
    EXPECT_LT(total, 3.0f);
    Object *loader = manager->dataLoader.Get();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->ActiveSelf());
    Step();
    EXPECT_EQ(VersionModule::Instance()->State, LoadState::VersionURL_Loading) << "the chain runs beside the logos";
    EXPECT_GT(host::Http::PendingCount(), 0u);

    StepSeconds(total - 0.1);
    EXPECT_EQ(World().Scenes().ActiveSceneName(), Startup::LogoScene);
    StepSeconds(0.4);
    EXPECT_EQ(World().Scenes().ActiveSceneName(), DataLoader::TitleScene);
    EXPECT_EQ(LogoRecords(), (std::vector<std::string>{"[1-2-0]", "[1-2-1]"}));
    EXPECT_NE(RootModule::Instance(), nullptr) << "the registry survives the scene change";
}

// Real time throughout: a paused game does not hold the logos.
TEST_F(LogoSceneTest, ThreeLogosTakeTheirTimesInRealTimeAlsoWhenTheGameIsPaused) {
    host::Time::SetTimeScale(0);
    HandMade made = Build({Timing(0.5f, 1, 2, 1), Timing(0.5f, 1, 2, 1), Timing(0.5f, 1, 2, 1)});
    for (auto *image : made.images)
        EXPECT_EQ(image->color.a, 0.0f) << "transparent before the first frame";
    Step();
    StepSeconds(0.5);
    StepSeconds(1.0);
    EXPECT_NEAR(made.images[0]->color.a, 1.0f, 0.05f) << "faded in over its second";
    EXPECT_EQ(made.images[1]->color.a, 0.0f);
    EXPECT_TRUE(LogoRecords().empty()) << "written when the fade-out begins";
    StepSeconds(2.1);
    EXPECT_EQ(LogoRecords(), std::vector<std::string>{"[1-2-0]"});
    EXPECT_LT(made.images[0]->color.a, 1.0f);
    StepSeconds(13.4 - 3.6 - 1.0 / 60);
    EXPECT_FALSE(made.loader->ActiveSelf());
    // Each wait ends on the first frame after its time, so the end comes within a few frames of 13.5 s.
    StepSeconds(0.4);
    EXPECT_TRUE(made.loader->ActiveSelf());
    EXPECT_EQ(LogoRecords(), (std::vector<std::string>{"[1-2-0]", "[1-2-1]", "[1-2-2]"}));
    for (auto *image : made.images)
        EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(LogoSceneTest, WithoutLogosTheLoaderWakesAfterOneEndOfFrame) {
    HandMade made = Build({});
    EXPECT_FALSE(made.loader->ActiveSelf());
    Step();
    EXPECT_TRUE(made.loader->ActiveSelf());
}

// After an account switch the logos are skipped: the loader wakes as the manager starts, and no logo record.
TEST_F(LogoSceneTest, WithLoginDataTheLogosAreSkipped) {
    RootModule::LoginData = R"({"uid":"7"})";
    HandMade made = Build({Timing(0.5f, 1, 2, 1)});
    Step();
    EXPECT_TRUE(made.loader->ActiveSelf());
    EXPECT_EQ(VersionModule::Instance()->State, LoadState::VersionURL_Loading) << "the version chain still starts";
    EXPECT_FALSE(RootModule::Instance()->HasModule<DeviceModule>()) << "the chain starts the modules, not the logo";
    StepSeconds(5);
    EXPECT_TRUE(LogoRecords().empty());
    EXPECT_EQ(made.images[0]->color.a, 0.0f);
}

} // namespace
