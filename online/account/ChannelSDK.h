#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace NuroGame {

// The local stand-in for the channel's login-and-payment SDK: what the phone's SDK would do, without the
// phone. Its login issues the token the game server can verify (HMAC-SHA256 of the user id under the
// settings file's channel_key), its account lives in the SDK's own file in the data folder (the game's wipes
// never reach it), and its callbacks arrive later, from Pump, the way a real SDK calls back from its own
// loop. Tests script it through the Script members.
class ChannelSDK {
public:
    // The SDK's listener: one function per callback; unset ones drop their event.
    struct Listener {
        std::function<void()> onInitSuccess;
        std::function<void(const std::string &msg)> onInitFailed;
        std::function<void(const std::string &uid, const std::string &userName, const std::string &token)>
            onLoginSuccess;
        std::function<void(const std::string &msg)> onLoginFailed;
        std::function<void(const std::string &uid, const std::string &userName, const std::string &token)>
            onSwitchAccount;
        std::function<void()> onLogout;
        std::function<void(const std::string &orderId, const std::string &cpOrderId, const std::string &extra)>
            onPaySuccess;
        std::function<void(const std::string &orderId, const std::string &cpOrderId, const std::string &extra)>
            onPayFailed;
        std::function<void(const std::string &orderId, const std::string &cpOrderId, const std::string &extra)>
            onPayCancel;
        std::function<void()> onExit;
        std::function<void(int code, const std::string &answer)> onFunctionSuccess;
        std::function<void(int code, const std::string &msg)> onFunctionFailed;
    };
    // The role record the game reports; field names as the SDK spells them.
    using Role = std::map<std::string, std::string>;
    struct Order {
        std::string goodsId, goodsName, cpOrderId, extras;
        int amount = 0;
        int count = 1;
    };

    static ChannelSDK &Instance();

    void SetListener(Listener listener);
    void ClearListener();
    void Login();
    void Logout();
    void Pay(const Order &order, const Role &role);
    bool HasExitDialog() const { return script.exitDialog; }
    // The channel's exit flow: with its dialog, confirmed at once here.
    void Exit();
    // Quit now.
    void ExitGame();
    std::string ChannelName() const { return script.channelName; }
    int ChannelType() const { return script.channelType; }
    std::string Version() const { return "local-channel-1.0"; }
    void CreateRole(const Role &role);
    void EnterGame(const Role &role);
    void CallFunction(int code);

    // Delivers the callbacks queued since the last call.
    void Pump();
    size_t PendingCount() const { return queue.size(); }

    // The token the stand-in issues for a user id; empty when the settings have no channel key.
    static std::string TokenFor(const std::string &uid);

    struct Script {
        int channelType = 994;
        std::string channelName = "local";
        bool exitDialog = false;
        // Set: the next login fails with this text (then cleared).
        std::string failNextLogin;
        // Set: the next init reports failure with this text (then cleared).
        std::string failNextInit;
        // The user the next login signs in; empty: the one in the SDK's file, made up the first time.
        std::string uid, userName;
        // The goods list the query function answers.
        std::string goodsInfo = "{}";
        // What the channel reports of every payment: the player paid, or the payment failed or was cancelled.
        enum class PayReport { Success, Failed, Cancelled } payReport = PayReport::Success;
    } script;

    // What the game told the SDK, for tests.
    struct Calls {
        int logins = 0, logouts = 0, createRole = 0, enterGame = 0, exits = 0, exitGame = 0, pays = 0;
        Role lastRole;
        Order lastOrder;
        std::vector<int> functions;
    } calls;

    // The SDK switches to another account, as its own user centre would.
    void SwitchAccount(const std::string &uid, const std::string &userName);
    // Forgets the script, the calls and anything queued (tests).
    void Reset();

private:
    struct Stored {
        std::string uid, userName;
    };
    Stored Account();
    std::deque<std::function<void()>> queue;
    Listener listener;
    bool hasListener = false;
};

} // namespace NuroGame
