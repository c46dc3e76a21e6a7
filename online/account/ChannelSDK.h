#pragma once
#include "host/scene/Ref.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Object;
}

namespace NuroGame {

// The local stand-in for the channel's login-and-payment SDK: what the phone's SDK would do, without the
// phone. It talks to the stand-in channel's server beside the game server (/channel/...): its login trades
// the account's own secret for the token the game server verifies, and its payment shows the channel's own
// confirm window and, when the player pays, has the channel server send the game server its signed payment
// notice. The game never learns of a payment from here: only the game server's confirmation grants. The
// account (user id, name, secret) lives in the SDK's own file in the data folder, which the game's wipes
// never reach; the channel's key never reaches this side. Callbacks arrive later, from Pump, the way a real
// SDK calls back from its own loop. Tests script it through the Script members.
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

    // The template of the channel's confirm window; its buttons are ChannelPayConfirm and ChannelPayCancel.
    static constexpr const char *PayWindow = "Prefabs/ChannelPayWindow";
    // The confirm window's answer, as the player's tap would give it (tests, the window's buttons).
    void AnswerPayWindow(bool pay);
    bool PayWindowOpen() const;

    struct Script {
        int channelType = 994;
        std::string channelName = "local";
        bool exitDialog = false;
        // Set: the next login fails with this text (then cleared).
        std::string failNextLogin;
        // Set: the next init reports failure with this text (then cleared).
        std::string failNextInit;
        // The user the next login signs in (registered with the channel on first use); empty: the one in the
        // SDK's file, registered the first time.
        std::string uid, userName;
        // The goods list the query function answers.
        std::string goodsInfo = "{}";
        // Set: every payment is answered so without the confirm window (Success pays through the channel
        // server, Failed is the channel refusing, Cancelled the player backing out). Unset: the window asks.
        enum class PayReport { Success, Failed, Cancelled };
        std::optional<PayReport> payReport;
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
    // Where a damaged account file was kept aside this session (a new account took its place), else empty.
    const std::string &DamagedAccountFile() const { return damagedAccountFile; }
    // The account file whose secret the channel refused at the last login, else empty.
    const std::string &RefusedAccountFile() const { return refusedAccountFile; }

    // Forgets the script, the calls and anything queued (tests).
    void Reset();

private:
    struct Stored {
        std::string uid, userName, secret;
        bool scripted = false;
        // The file is there but could not be read or moved aside: nothing may be made in its place.
        bool unreadable = false;
    };
    Stored Account();
    // False (logged) when the file could not be written; the old one is then as it was.
    bool Keep(const Stored &account);
    // The login token for the account: registered first when it has no secret yet (or the channel server no
    // longer knows it), then its secret traded for the token.
    void SignIn(Stored account, bool mayRegister, std::function<void(const Stored &, const std::string &)> done,
                std::function<void(const std::string &)> fail);
    void Register(Stored account, std::function<void(const Stored &, const std::string &)> done,
                  std::function<void(const std::string &)> fail);
    void Answer(const Order &order, Script::PayReport report);
    void ClosePayWindow();
    std::deque<std::function<void()>> queue;
    Listener listener;
    bool hasListener = false;
    // The account signed in last: the payer.
    Stored current;
    // The secrets of scripted users, which have no file.
    std::map<std::string, std::string> scriptedSecrets;
    std::string damagedAccountFile;
    std::string refusedAccountFile;
    host::Ref<host::Object> payWindow;
    std::optional<Order> payOrder;
};

} // namespace NuroGame
