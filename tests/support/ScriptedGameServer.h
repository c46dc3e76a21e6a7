#pragma once
// A game server on loopback that answers only what the client's clock and profile ask of it, each reply
// as the test scripts it and scrambled as the real server scrambles it, so the game's own server link
// carries every request. It answers the "time" path with the time (or reply) the test set, and records
// each profile write (unsealed into key, value and reason), confirming it at once unless the test holds
// the writes and answers them itself, in any order. The host delivers answers only when polled: Settle.
// The writes of one pass travel side by side, so they are recorded in the order they arrived, which need not
// be the order they were sent in.
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/server/ServerModule.h"
#include "tools/devserver/lib/ServerSeal.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nurotest {

class ScriptedGameServer {
public:
    struct Upload {
        std::string key, value, reason;
    };

    ScriptedGameServer() : settings_(host::Settings::Generate()) {
        host::Settings::SetCurrent(settings_);
        secret_ = devserver::ServerSeal::Secret(settings_.SecretTable());
        http_.set_tcp_nodelay(true);
        http_.Get("/time", [this](const httplib::Request &, httplib::Response &res) {
            ++timeRequests_;
            std::lock_guard lock(mutex_);
            Answer(res, timeReply_);
        });
        http_.Post("/user_set_v2", [this](const httplib::Request &req, httplib::Response &res) { OnUpload(req, res); });
        int port = http_.bind_to_any_port("127.0.0.1");
        EXPECT_GT(port, 0);
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running())
            std::this_thread::yield();
        savedUrl_ = NuroGame::ServerModule::LaunchURL;
        std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
        NuroGame::ServerModule::LaunchURL = base;
    }
    ~ScriptedGameServer() {
        host::Http::CancelAll();
        host::Http::CloseConnections();
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        answered_.notify_all();
        http_.stop();
        thread_.join();
        NuroGame::ServerModule::LaunchURL = savedUrl_;
        host::Settings::SetCurrent(std::nullopt);
    }

    // ---- the time path
    void SetTime(int64_t unixSeconds) { SetTimeReply({{"result", 1}, {"time", unixSeconds}}); }
    void SetTimeReply(nlohmann::json reply) {
        std::lock_guard lock(mutex_);
        timeReply_ = std::move(reply);
    }
    int TimeRequests() const { return timeRequests_; }

    // ---- profile writes
    // While holding, each arriving write waits for Answer; otherwise it gets the upload reply at once.
    void HoldUploads(bool hold) {
        std::lock_guard lock(mutex_);
        holding_ = hold;
    }
    void SetUploadReply(nlohmann::json reply) {
        std::lock_guard lock(mutex_);
        uploadReply_ = std::move(reply);
    }
    // Answers held write number index (in arrival order); Settle delivers it.
    void Answer(size_t index, nlohmann::json reply) {
        {
            std::lock_guard lock(mutex_);
            ASSERT_LT(index, held_.size());
            ASSERT_FALSE(held_[index].has_value()) << "write " << index << " was already answered";
            held_[index] = std::move(reply);
            --open_;
        }
        answered_.notify_all();
    }
    std::vector<Upload> Uploads() {
        Settle();
        std::lock_guard lock(mutex_);
        return uploads_;
    }
    void ClearUploads() {
        Settle();
        std::lock_guard lock(mutex_);
        uploads_.clear();
        held_.clear();
        open_ = 0;
    }

    // Sends what the client has queued and delivers every answer except those of held writes.
    void Settle() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (true) {
            host::Http::Poll();
            size_t open;
            {
                std::lock_guard lock(mutex_);
                open = open_;
            }
            if (host::Http::PendingCount() <= open)
                return;
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "requests never settled";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    void Answer(httplib::Response &res, const nlohmann::json &reply) const {
        res.set_content(devserver::ServerSeal::Scramble(reply.dump(), secret_), "text/plain");
    }
    void OnUpload(const httplib::Request &req, httplib::Response &res) {
        std::string gid = req.has_param("gid") ? req.get_param_value("gid") : "";
        std::string data = req.has_param("data") ? req.get_param_value("data") : "";
        std::optional<std::string> text = devserver::ServerSeal::Unseal(data, gid, secret_);
        std::unique_lock lock(mutex_);
        if (!text) {
            ADD_FAILURE() << "a profile write that is not sealed for " << gid;
            Answer(res, {{"result", -1}});
            return;
        }
        size_t first = text->find(':'), last = text->rfind(':');
        uploads_.push_back({text->substr(0, first), text->substr(first + 1, last - first - 1), text->substr(last + 1)});
        if (!holding_) {
            Answer(res, uploadReply_);
            return;
        }
        size_t index = held_.size();
        held_.emplace_back();
        ++open_;
        answered_.wait(lock, [&] { return stopping_ || (index < held_.size() && held_[index].has_value()); });
        if (index < held_.size() && held_[index])
            Answer(res, *held_[index]);
    }

    host::Settings settings_;
    std::string secret_;
    httplib::Server http_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable answered_;
    nlohmann::json timeReply_ = {{"result", 1}, {"time", 0}};
    nlohmann::json uploadReply_ = {{"result", 1}};
    std::atomic<int> timeRequests_{0};
    std::vector<Upload> uploads_;
    std::vector<std::optional<nlohmann::json>> held_;
    size_t open_ = 0;
    bool holding_ = false;
    bool stopping_ = false;
    std::string savedUrl_;
};

} // namespace nurotest
