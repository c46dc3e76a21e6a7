/*
 * Prepares the state that the login tests share: generated settings, an emptied key-value store, a
 * game server on the test's data directory and a channel script that signs in as alice. Much of
 * this is global to the process, so the constructor sets it and the destructor puts it back. A
 * test creates its notice recorders, starts a login, calls Settle to run frames and requests until
 * both are quiet, and then reads the results.
 */
#pragma once
// The login flow against the channel stand-in and the real local server on loopback.
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/store/KeyValueStore.h"
#include "online/account/ChannelSDK.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace accounttest {

// Every array broadcast on one notice id.
class Notices {
public:
    // The registration holds this object's address, so a recorder must stay where it was made; a
    // copy would not be registered and would record nothing.
    explicit Notices(NuroGame::NoticeID id) : id_(id) {
        NuroGame::NoticeUI::RegisterNotice(id_, NuroGame::NoticeCall::Of<&Notices::On>(this));
    }
    ~Notices() { NuroGame::NoticeUI::UnRegisterNotice(id_, NuroGame::NoticeCall::Of<&Notices::On>(this)); }
    // Copies the array, since the sender's may be a local that is gone after the broadcast. A null
    // one is stored as an empty array, so the number of calls still equals the number of notices.
    void On(NuroGame::NoticeID, NuroGame::Args *args) { calls.push_back(args ? *args : NuroGame::Args{}); }
    std::vector<NuroGame::Args> calls;

private:
    NuroGame::NoticeID id_;
};

class AccountTest : public nurotest::HostTest {
protected:
    AccountTest() : settings(host::Settings::Generate()) {
        host::Settings::SetCurrent(settings);
        host::KeyValueStore::OpenDefault(dataDir.Str());
        host::KeyValueStore::Default().DeleteAll();
        server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
        // Port 0 lets the system choose a free port, and the result is the port in use. The base
        // URL can be read only after this.
        EXPECT_GT(server->Start(0), 0);
        base = server->BaseUrl();
        NuroGame::ServerModule::LaunchURL = base;
        NuroGame::ChannelSDK::Instance().Reset();
        NuroGame::ChannelSDK::Instance().script.uid = "alice";
        NuroGame::ChannelSDK::Instance().script.userName = "Alice";
        NuroGame::RootModule::LoginData.clear();
        // A restart of the game loads this scene, so the counter tells how many restarts a test
        // has caused.
        World().Scenes().Register("logo", [this] { ++logoLoads; });
    }
    // The order matters: modules go first so they send nothing more, then the client's requests
    // and connections are dropped, and only then does the server stop. Resetting the server is
    // harmless if a test has already done so.
    ~AccountTest() override {
        NuroGame::RootModule::DestroyInstance();
        host::Http::CancelAll();
        host::Http::CloseConnections();
        server.reset();
        NuroGame::ServerModule::LaunchURL.clear();
        NuroGame::ChannelSDK::Instance().Reset();
        NuroGame::RootModule::LoginData.clear();
        host::Settings::SetCurrent(std::nullopt);
    }

    // Frames until every request in flight has been answered and the SDK has nothing queued.
    void Settle() {
        for (int i = 0; i < 200; ++i) {
            Step();
            bool idle = host::Http::PendingCount() == 0 && NuroGame::ChannelSDK::Instance().PendingCount() == 0;
            if (idle) {
                // One quiet look is not enough, because handling an answer may send the next
                // request. Another frame is run and both counts are checked again.
                Step();
                if (host::Http::PendingCount() == 0 && NuroGame::ChannelSDK::Instance().PendingCount() == 0)
                    return;
            }
            host::Http::RunUntilIdle(5);
        }
        ADD_FAILURE() << "requests never settled";
    }
    // Sets the client's copy of the configuration only. A test in which the server has to demand
    // the code as well must also write that to the server's store.
    void SetConfig(int needInviteCode) {
        NuroGame::ConfigModule::Instance()->SetData(nlohmann::json{{"result", 1},
                                                                   {"data",
                                                                    {{"uin", ""},
                                                                     {"ioskey", ""},
                                                                     {"androidkey", ""},
                                                                     {"minversion", "1.0.0"},
                                                                     {"needinvitecode", needInviteCode}}}});
    }
    std::vector<std::string> LogQueue() {
        // Hands out a copy, which stays valid after the modules are destroyed; without a log
        // module it is empty.
        auto *log = NuroGame::ServerLogModule::Instance();
        return log ? log->Queue() : std::vector<std::string>{};
    }
    bool Logged(const std::string &record) {
        for (const auto &r : LogQueue())
            if (r == record)
                return true;
        return false;
    }

    host::Settings settings;
    // Held by pointer so that a test can stop the server midway and start another.
    std::unique_ptr<devserver::GameServer> server;
    std::string base;
    int logoLoads = 0;
};

} // namespace accounttest
