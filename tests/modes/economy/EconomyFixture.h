#pragma once
#include "core/profile/DataModule.h"
#include "core/registry/RootModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "gear/items/ItemEnvironment.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "modes/economy/EconomyEnvironment.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace economytest {

template <class Row> void Write(const std::filesystem::path &root, const std::vector<Row> &rows) {
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / std::string(Row::TableName()), std::ios::binary) << Row::Encode(rows);
}

constexpr int64_t kStart = 1700000000; // device and server clock at the start of every test
constexpr int kInterval = 100;         // seconds per PP and per main chest in the fixture tables

// A world whose device clock is pinned to the manual clock, the server clock at the device's (no answer
// ever comes), no uploads, the refills checking, and the economy's hooks connected to the fixture tables
// written by the test program's suite set-up under Root().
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
        NuroGame::ItemEnvironment::Reset();
        NuroGame::EconomyEnvironment::Reset();
        NuroGame::EconomyEnvironment::ConnectEnvironments();
        host::DateTime::SetLocalOffsetOverride(0);
        NuroGame::DeviceClock::Pin(kStart * 1000);
        NuroGame::TimeOnlineModule::Instance()->InitModule();
    }
    ~EconomyTest() override {
        host::KeyValueStore::Default().OpenInMemory();
        NuroGame::RootModule::DestroyInstance();
        NuroGame::DeviceClock::Unpin();
        host::DateTime::SetLocalOffsetOverride(std::nullopt);
        NuroGame::ItemEnvironment::Reset();
        NuroGame::EconomyEnvironment::Reset();
        host::Resources::ResetRoots();
    }
    NuroGame::DataModule &Data() { return *NuroGame::DataModule::Instance(); }
    NuroGame::TimeOnlineModule &Refills() { return *NuroGame::TimeOnlineModule::Instance(); }
    int64_t Now() { return NuroGame::TimeModule::Instance()->NowTick(); }
    // Moves both clocks (the device clock is pinned to the world's) by whole seconds of play.
    void Play(double seconds) { StepSeconds(seconds, 0.25); }

};

} // namespace economytest
