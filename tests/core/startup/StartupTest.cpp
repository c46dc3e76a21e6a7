/*
 * Runs the start-up sequence of RootModule_Extern::InitModules and checks which modules it
 * creates, in what order, and what a second run changes. The fixture fills the StartupEnvironment
 * hooks with functions that request stub modules from the registry. Each module appears as a child
 * of the registry's object, so the tests read the creation order from the child names. Requests
 * for the server time are only counted. The last test sends focus, pause and quit events and
 * watches the log queue fill and empty.
 */
#include "core/registry/RootModule.h"
#include "core/startup/DataLoader.h"
#include "core/startup/DeviceModule.h"
#include "core/startup/RootModule_Extern.h"
#include "core/startup/Startup.h"
#include "core/startup/StartupEnvironment.h"
#include "core/time/TimeEnvironment.h"
#include "core/time/TimeOnlineModule.h"
#include "host/loop/Application.h"
#include "host/platform/AnalyticsService.h"
#include "host/platform/CrashReportService.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace NuroGame;

// Stand-ins for the modules other subsystems will own; they only have to exist in the registry.
struct CheckinStub : host::Component, BaseModule {
    // Nothing to set up: the tests look only for the module's object, which is found under the
    // name of its type. Renaming a stub means changing the expected order as well.
    void Init() override {}
};
struct ReplenishmentStub : host::Component, BaseModule {
    void Init() override {}
};
struct BehaviorTreeStub : host::Component, BaseModule {
    void Init() override {}
};
struct AccountStub : host::Component, BaseModule {
    void Init() override {}
};

class StartupTest : public nurotest::HostTest {
protected:
    StartupTest() {
        // The stores and services used here are process-wide, so each test starts by emptying them
        // and its destructor empties them again.
        host::KeyValueStore::Default().DeleteAll();
        host::AnalyticsService::Reset();
        host::CrashReportService::Reset();
        AnalyticsFacade::Clear();
        auto &env = StartupEnvironment::Current();
        // Drops whatever hooks were installed before, so only those set below can run.
        env = {};
        env.checkin = [](RootModule &root) { root.GetModule<CheckinStub>(); };
        env.replenishment = [](RootModule &root) { root.GetModule<ReplenishmentStub>(); };
        env.behaviorTree = [](RootModule &root) { root.GetModule<BehaviorTreeStub>(); };
        // The return value is the channel, which later shows up as "994" in the crash report
        // settings.
        env.account = [](RootModule &root) {
            root.GetModule<AccountStub>();
            return 994;
        };
        env.addOnePP = [this](int n) { pp += n; };
        env.addOneMainBox = [this](int n) { boxes += n; };
        // The answer callback is dropped, so the clock never hears back; a test sees only how many
        // times it asked.
        TimeEnvironment::Current().getServerTime = [this](TimeEnvironment::TimeAnswer) { ++syncs; };
    }
    ~StartupTest() override {
        RootModule::DestroyInstance();
        RootModule::LoginData.clear();
        // Some hooks capture this fixture, so they must not outlive it.
        StartupEnvironment::Current() = {};
        TimeEnvironment::Current().getServerTime = nullptr;
        host::AnalyticsService::Reset();
        host::CrashReportService::Reset();
        host::KeyValueStore::Default().DeleteAll();
    }

    // The registry's module objects, in the order they were made.
    static std::vector<std::string> ModuleNames() {
        std::vector<std::string> names;
        host::Object *root = RootModule::Instance()->GetObject();
        // Children are listed in the order they were added, which is what makes this a record of
        // creation order.
        for (size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->Child(i)->Name());
        return names;
    }
    // The result is signed so that -1 can mean "not there" and still compare below every real
    // position.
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

    int pp = 0, boxes = 0, syncs = 0;
};

TEST_F(StartupTest, InitModulesCreatesThePreLoginModulesInOrder) {
    // A value InitModules does not use, so the check further down proves that it was set during
    // start-up.
    host::Application::SetSleepTimeout(-1);
    // Stands for the account used before; it comes back as "old994@7" in the crash report's user
    // id.
    host::KeyValueStore::Default().SetString("gid", "994@7");
    RootModule_Extern::InitModules(RootModule::Instance());

    auto names = ModuleNames();
    const std::vector<std::string> order = {"DeviceModule",     "TimeModule",   "LocalModule",      "AdModule",
                                            "AudioModule",      "CheckinStub",  "ReplenishmentStub", "BehaviorTreeStub",
                                            "OtherSDKsModule",  "AccountStub",  "AnalyticsModule",  "TimeOnlineModule"};
    // Starts below 0, so a module at position 0 passes. Only the relative order counts: other
    // modules may stand between the listed ones.
    long last = -1;
    for (const auto &name : order) {
        long at = IndexOf(names, name);
        // Stops the test at a missing module, since -1 as the next lower bound would make the
        // later comparisons meaningless.
        ASSERT_GE(at, 0) << name << " was not created";
        EXPECT_GT(at, last) << name << " came out of order";
        last = at;
    }
    EXPECT_EQ(host::Application::SleepTimeout(), RootModule_Extern::SleepTimeoutSeconds);
    EXPECT_EQ(syncs, 1) << "the clock's creation starts one synchronisation";
    // The side SDKs start with the channel in decimal and the previous account of this device.
    EXPECT_TRUE(host::CrashReportService::Started());
    EXPECT_EQ(host::CrashReportService::Current().userId, "old994@7");
    EXPECT_EQ(host::CrashReportService::Current().channel, "994");
    EXPECT_TRUE(host::AnalyticsService::Started());

    auto *refills = TimeOnlineModule::Instance();
    ASSERT_NE(refills, nullptr);
    EXPECT_FALSE(log.HasError("TimeOnlineModule"));
}

TEST_F(StartupTest, ARetryInTheSameRegistryReusesEveryModule) {
    RootModule_Extern::InitModules(RootModule::Instance());
    auto first = ModuleNames();
    // Spoils the timeout and empties the log, so both checks below speak for the second run alone.
    host::Application::SetSleepTimeout(-1);
    log.Clear();
    RootModule_Extern::InitModules(RootModule::Instance());
    EXPECT_EQ(ModuleNames(), first) << "nothing is created or initialised twice";
    EXPECT_EQ(host::Application::SleepTimeout(), RootModule_Extern::SleepTimeoutSeconds) << "set again";
    // Still 1: the clock module already exists, and only its creation asks for the time.
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(log.errors.empty()) << "the refills are registered again without a duplicate error";

    // After a logout the registry is new and the same order comes back.
    RootModule::DestroyInstance();
    RootModule_Extern::InitModules(RootModule::Instance());
    EXPECT_EQ(ModuleNames(), first);
    // The new registry made a new clock, which asked once more: 1 + 1.
    EXPECT_EQ(syncs, 2);
}

TEST_F(StartupTest, WithoutTheirOwnersTheHooksCreateNothing) {
    // Replaces the fixture's hooks with empty ones, including the account hook that supplies the
    // channel.
    StartupEnvironment::Current() = {};
    RootModule_Extern::InitModules(RootModule::Instance());
    auto names = ModuleNames();
    EXPECT_EQ(IndexOf(names, "CheckinStub"), -1);
    // Modules that start-up creates itself do not depend on the hooks and still appear.
    EXPECT_GE(IndexOf(names, "AnalyticsModule"), 0);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(StartupTest, DeviceEventsAreRecordedAndSentOnLeaving) {
    host::KeyValueStore::Default().SetString("Publish", "1");
    RootModule_Extern::InitModules(RootModule::Instance());
    auto *logModule = ServerLogModule::Instance();
    Step();
    // No log server here: a send empties the queue, so what is still queued was not sent.
    World().SendApplicationFocus(true);
    // Gaining focus queues exactly one record and sends nothing.
    EXPECT_EQ(logModule->Queue(), std::vector<std::string>{"[9-10-1]"});
    World().SendApplicationFocus(false);
    EXPECT_TRUE(logModule->Queue().empty()) << "focus loss sends";
    World().SendApplicationPause(true);
    EXPECT_TRUE(logModule->Queue().empty()) << "pause sends";
    // Start-up has already asked for the time, so the resume is measured as a difference.
    int before = syncs;
    World().SendApplicationPause(false);
    // The pause before left the queue empty, so this single record comes from resuming.
    EXPECT_EQ(logModule->Queue(), std::vector<std::string>{"[9-9-0]"});
    EXPECT_EQ(syncs, before + 1) << "resuming re-synchronises the server clock once";
    World().SendApplicationQuit();
    // The resume record was still waiting; quitting sent it.
    EXPECT_TRUE(logModule->Queue().empty());
}

} // namespace
