#include "online/account/ChannelSDK.h"

#include "host/codec/Hmac.h"
#include "host/codec/Random.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/platform/Settings.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace NuroGame {
namespace {

std::string AccountFile() {
    std::string dir = host::Application::DataPath();
    if (dir.empty())
        return "";
    return (std::filesystem::path(dir) / "channel_account.json").string();
}

std::string MakeUid() {
    // The time and a draw: unique enough for one device's local account.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    std::ostringstream out;
    out << "u" << ms % 100000000 << host::Random::Range(1000, 10000);
    return out.str();
}

} // namespace

ChannelSDK &ChannelSDK::Instance() {
    static auto *sdk = new ChannelSDK();
    return *sdk;
}

void ChannelSDK::SetListener(Listener value) {
    listener = std::move(value);
    hasListener = true;
    if (!script.failNextInit.empty()) {
        std::string msg = std::exchange(script.failNextInit, "");
        queue.push_back([this, msg] {
            if (listener.onInitFailed)
                listener.onInitFailed(msg);
        });
        return;
    }
    queue.push_back([this] {
        if (listener.onInitSuccess)
            listener.onInitSuccess();
    });
}

void ChannelSDK::ClearListener() {
    listener = Listener{};
    hasListener = false;
    queue.clear();
}

ChannelSDK::Stored ChannelSDK::Account() {
    if (!script.uid.empty())
        return {script.uid, script.userName.empty() ? script.uid : script.userName};
    std::string path = AccountFile();
    if (!path.empty()) {
        std::ifstream in(path);
        if (in) {
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_object() && j.value("uid", "") != "")
                return {j.value("uid", ""), j.value("userName", "")};
            host::Log::Error("channel: the account file is unreadable, a new account is made: " + path);
        }
    }
    Stored made{MakeUid(), ""};
    made.userName = "player_" + made.uid;
    if (!path.empty()) {
        std::ofstream out(path, std::ios::trunc);
        out << nlohmann::json{{"uid", made.uid}, {"userName", made.userName}}.dump();
    }
    return made;
}

std::string ChannelSDK::TokenFor(const std::string &uid) {
    const host::Settings *settings = host::Settings::Current();
    if (!settings || settings->ChannelKey().empty())
        return "";
    return host::Hmac::Sha256Hex(settings->ChannelKey(), uid);
}

void ChannelSDK::Login() {
    ++calls.logins;
    if (!script.failNextLogin.empty()) {
        std::string msg = std::exchange(script.failNextLogin, "");
        queue.push_back([this, msg] {
            if (listener.onLoginFailed)
                listener.onLoginFailed(msg);
        });
        return;
    }
    Stored account = Account();
    std::string token = TokenFor(account.uid);
    if (token.empty()) {
        queue.push_back([this] {
            if (listener.onLoginFailed)
                listener.onLoginFailed("channel: no channel key in the settings");
        });
        return;
    }
    queue.push_back([this, account, token] {
        if (listener.onLoginSuccess)
            listener.onLoginSuccess(account.uid, account.userName, token);
    });
}

void ChannelSDK::SwitchAccount(const std::string &uid, const std::string &userName) {
    std::string token = TokenFor(uid);
    queue.push_back([this, uid, userName, token] {
        if (listener.onSwitchAccount)
            listener.onSwitchAccount(uid, userName, token);
    });
}

void ChannelSDK::Logout() {
    ++calls.logouts;
    queue.push_back([this] {
        if (listener.onLogout)
            listener.onLogout();
    });
}

void ChannelSDK::Pay(const Order &order, const Role &role) {
    ++calls.pays;
    calls.lastOrder = order;
    calls.lastRole = role;
    // The game server confirms a payment from its own records, whatever the channel reported.
    std::string orderId = "local-" + order.cpOrderId;
    Script::PayReport report = script.payReport;
    queue.push_back([this, orderId, order, report] {
        auto &call = report == Script::PayReport::Failed      ? listener.onPayFailed
                     : report == Script::PayReport::Cancelled ? listener.onPayCancel
                                                              : listener.onPaySuccess;
        if (call)
            call(orderId, order.cpOrderId, order.extras);
    });
}

void ChannelSDK::Exit() {
    ++calls.exits;
    queue.push_back([this] {
        if (listener.onExit)
            listener.onExit();
    });
}

void ChannelSDK::ExitGame() {
    ++calls.exitGame;
    host::Application::Quit();
}

void ChannelSDK::CreateRole(const Role &role) {
    ++calls.createRole;
    calls.lastRole = role;
}

void ChannelSDK::EnterGame(const Role &role) {
    ++calls.enterGame;
    calls.lastRole = role;
}

void ChannelSDK::CallFunction(int code) {
    calls.functions.push_back(code);
    std::string answer = script.goodsInfo;
    queue.push_back([this, code, answer] {
        if (listener.onFunctionSuccess)
            listener.onFunctionSuccess(code, answer);
    });
}

void ChannelSDK::Pump() {
    // Callbacks may queue more; those wait for the next pump, as a real SDK's would.
    std::deque<std::function<void()>> now;
    now.swap(queue);
    while (!now.empty()) {
        auto call = std::move(now.front());
        now.pop_front();
        if (hasListener)
            call();
    }
}

void ChannelSDK::Reset() {
    script = Script{};
    calls = Calls{};
    queue.clear();
}

} // namespace NuroGame
