#pragma once
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "host/platform/RewardedAdService.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/SDKMap.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace economytest {

using nurotest::WriteRows;

constexpr int64_t kStart = 1700000000; // device and server clock at the start of every test
constexpr int kInterval = 100;         // seconds per PP and per main chest in the fixture tables

// A world whose device clock is pinned to the manual clock, the server clock at the device's (no answer
// ever comes), no uploads, the refills checking on the fixture tables written by the test program's suite
// set-up under Root(), and the analytics calls recorded afresh.
class EconomyTest : public nurotest::HostTest {
public:
    // The fixture tables' folder, filled once per program.
    static nurotest::TempDir &Root() {
        static nurotest::TempDir root;
        return root;
    }

protected:
    EconomyTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        host::Resources::SetRoots({Root().Path()});
        NuroGame::AnalyticsFacade::Clear();
        host::DateTime::SetLocalOffsetOverride(0);
        NuroGame::DeviceClock::Pin(kStart * 1000);
        NuroGame::TimeOnlineModule::Instance()->InitModule();
    }
    ~EconomyTest() override {
        host::KeyValueStore::Default().OpenInMemory();
        NuroGame::RootModule::DestroyInstance();
        NuroGame::DeviceClock::Unpin();
        host::DateTime::SetLocalOffsetOverride(std::nullopt);
        NuroGame::AnalyticsFacade::Clear();
        NuroGame::SDKMap::SetAdProvider(NuroGame::SDKMap::AdProvider::Empty);
        host::RewardedAdService::Reset();
        host::Resources::ResetRoots();
    }
    NuroGame::DataModule &Data() { return *NuroGame::DataModule::Instance(); }
    NuroGame::TimeOnlineModule &Refills() { return *NuroGame::TimeOnlineModule::Instance(); }
    int64_t Now() { return NuroGame::TimeModule::Instance()->NowTick(); }
    // Moves both clocks (the device clock is pinned to the world's) by whole seconds of play.
    void Play(double seconds) { StepSeconds(seconds, 0.25); }
};

} // namespace economytest
