/*
 * Runs a GameServer in a temporary folder and talks to it over local HTTP, with helpers that seal
 * requests and decode replies using the game's own client code. Get and Post build on Call, Login
 * and Set add the sealed data field on top, and Command runs an operator command directly on the
 * server's store. The server's clock reads the fixture's now, so time stands still unless a test
 * changes it.
 */
#pragma once
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/server/AABB.h"
#include "online/server/ServerReply.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace nurotest {

// The server on its own, spoken to over real HTTP the way the game seals and reads.
class GameServerTest : public ::testing::Test {
protected:
    using json = nlohmann::json;
    using GameServer = devserver::GameServer;

    // The settings become current before anything is sealed, so the client code and the server
    // work from the same keys.
    GameServerTest() : settings(host::Settings::Generate()) {
        host::Settings::SetCurrent(settings);
        server = std::make_unique<GameServer>(dir.Str(), settings);
        // Port 0 lets the system choose a free port; Start returns the one it got.
        EXPECT_GT(server->Start(0), 0);
        // The lambda reads the member at each call, so a test that assigns now moves the running
        // server's clock.
        server->SetClock([this] { return now; });
    }
    // The client's kept connections are closed before the server goes, and the current settings
    // are withdrawn last.
    ~GameServerTest() override {
        host::Http::CloseConnections();
        server.reset();
        host::Settings::SetCurrent(std::nullopt);
    }

    // The callback writes into a local, which is sound because RunUntilIdle finishes the exchange
    // before Call returns. The status is wanted only by tests of refused requests.
    json Call(host::HttpRequest request, long *status = nullptr) {
        host::HttpResponse response;
        host::Http::Send(std::move(request), [&](const host::HttpResponse &r) { response = r; });
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        if (status) {
            *status = response.status;
        }
        auto decoded = NuroGame::ServerReply::Decode(response.body, NuroGame::AABB::Secret());
        EXPECT_EQ(decoded.status, NuroGame::DecodedReply::Status::Ok)
            << response.status << " " << response.body.substr(0, 200);
        return decoded.json;
    }
    json Get(const std::string &pathAndQuery) { return Call(host::HttpRequest::Get(server->BaseUrl() + pathAndQuery)); }
    json Post(const std::string &path, host::FormFields form) {
        return Call(host::HttpRequest::Post(server->BaseUrl() + path, std::move(form)));
    }
    // An empty token means a genuine one from the server; a test passes its own to try a bad one.
    // The token is sent twice, in clear and inside the data sealed for this gid.
    json Login(const std::string &uid, std::string token = "") {
        std::string gid = "994@" + uid;
        if (token.empty()) {
            token = server->LoginToken(uid);
        }
        std::string data = NuroGame::AABB::EncodeInterweaved(token + ":2.0.6", gid, NuroGame::AABB::Secret());
        return Post("user_login", {{"gid", gid}, {"invite_code", ""}, {"token", token}, {"data", data}});
    }
    json Set(const std::string &gid, const std::string &ticket, const std::string &text) {
        std::string data = NuroGame::AABB::EncodeInterweaved(text, gid, NuroGame::AABB::Secret());
        return Post("user_set_v2", {{"gid", gid}, {"data", data}, {"ticket", ticket}});
    }
    // Returns the command's exit code, and its output is dropped. WithStore hands over the running
    // server's own store, so the effect shows in the next request.
    int Command(std::vector<std::string> args) {
        std::stringstream out, err;
        return server->WithStore(
            [&](devserver::Store &store) { return devserver::Commands::Run(store, settings, args, out, err); });
    }

    // Declared before server, so it is destroyed after it and the folder outlasts the open
    // database.
    nurotest::TempDir dir;
    host::Settings settings;
    std::unique_ptr<GameServer> server;
    int64_t now = 1700000000;
};

} // namespace nurotest
