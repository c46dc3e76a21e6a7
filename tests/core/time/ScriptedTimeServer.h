#pragma once
// A game server on loopback that only answers the "time" path, with whatever reply the test has set,
// scrambled as the real server scrambles it. The clock's requests go through the real server link; the
// test picks the answer (a time, a refusal, an unreadable time) and counts the requests.
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/server/ServerEnvironment.h"
#include "tools/devserver/lib/ServerSeal.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace nurotest {

class ScriptedTimeServer {
public:
    ScriptedTimeServer() : settings_(host::Settings::Generate()) {
        host::Settings::SetCurrent(settings_);
        secret_ = devserver::ServerSeal::Secret(settings_.SecretTable());
        http_.set_tcp_nodelay(true);
        http_.Get("/time", [this](const httplib::Request &, httplib::Response &res) {
            ++requests_;
            std::lock_guard lock(mutex_);
            res.set_content(devserver::ServerSeal::Scramble(reply_.dump(), secret_), "text/plain");
        });
        int port = http_.bind_to_any_port("127.0.0.1");
        EXPECT_GT(port, 0);
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running())
            std::this_thread::yield();
        savedUrl_ = NuroGame::ServerEnvironment::Current().serverUrl;
        std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
        NuroGame::ServerEnvironment::Current().serverUrl = [base] { return base; };
    }
    ~ScriptedTimeServer() {
        host::Http::CancelAll();
        host::Http::CloseConnections();
        http_.stop();
        thread_.join();
        NuroGame::ServerEnvironment::Current().serverUrl = savedUrl_;
        host::Settings::SetCurrent(std::nullopt);
    }

    // Every later request is answered with this time.
    void SetTime(int64_t unixSeconds) { SetReply({{"result", 1}, {"time", unixSeconds}}); }
    void SetReply(nlohmann::json reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    int Requests() const { return requests_; }
    // Delivers the answers of every request in flight.
    void Settle() { EXPECT_TRUE(host::Http::RunUntilIdle(10)); }

private:
    host::Settings settings_;
    std::string secret_;
    httplib::Server http_;
    std::thread thread_;
    std::mutex mutex_;
    nlohmann::json reply_ = {{"result", 1}, {"time", 0}};
    std::atomic<int> requests_{0};
    std::function<std::string()> savedUrl_;
};

} // namespace nurotest
