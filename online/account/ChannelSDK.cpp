/*
 * Plays the channel's SDK on the local machine: it signs accounts in with the channel server, asks
 * the player about payments and reports outcomes to the listener. Login loads an account and gives
 * it to SignIn, which trades the secret for a token and goes through Register when there is no
 * secret or the server refuses it. Pay follows the script or opens the confirm window, and both
 * ways end in Answer. Events wait in one queue until Pump runs them, so the listener is not called
 * from inside Login or Pay. The last account signed in is the one that pays.
 */
#include "online/account/ChannelSDK.h"

#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/net/Http.h"
#include "host/net/ReplyLimits.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/store/DurableFile.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "online/server/ServerModule.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace NuroGame {
namespace {

// Empty when the platform gives no data folder. Account then finds nothing to load and Keep writes
// nothing, so each unscripted login registers a new account.
std::string AccountFile() {
    std::string dir = host::Application::DataPath();
    if (dir.empty())
        return "";
    return (std::filesystem::path(dir) / "channel_account.json").string();
}

// The stand-in channel's server sits beside the game server.
std::string ChannelUrl(const std::string &path) {
    // A base with or without its closing slash gives the same result: "pay" is added as
    // "/channel/pay" either way. An empty result tells ChannelPost that there is no server.
    std::string base = ServerModule::ServerURL();
    if (base.empty())
        return "";
    if (base.back() != '/')
        base.push_back('/');
    return base + "channel/" + path;
}

// Posts to the channel server; answers its JSON reply, or a refusal with the reason.
void ChannelPost(const std::string &path, host::FormFields form,
                 std::function<void(bool ok, const nlohmann::json &reply, const std::string &why)> done) {
    // Without a server, done runs before ChannelPost returns; otherwise it runs from the HTTP
    // answer. Callers must work with both orders.
    std::string url = ChannelUrl(path);
    if (url.empty()) {
        done(false, nlohmann::json(), "channel: no server to talk to");
        return;
    }
    host::Http::Send(host::HttpRequest::Post(url, std::move(form), 15),
                     [done = std::move(done)](const host::HttpResponse &response) {
                         // This failure and the unreadable answer below pass a null reply, while a
                         // refusal by the server passes the reply itself. SignIn relies on the
                         // difference: only a reply that is an object can make it register again.
                         if (!response.received || response.status != 200) {
                             done(false, nlohmann::json(), "channel: the channel server did not answer");
                             return;
                         }
                         nlohmann::json reply = host::ParseOutsideJson(response.body);
                         if (!reply.is_object()) {
                             done(false, nlohmann::json(), "channel: the channel server's answer is unreadable");
                             return;
                         }
                         // Only result 1 is success; a reply without a result reads as 0 and is
                         // refused. For example, result 0 with the detail "no goods" gives the
                         // reason "channel: no goods", and without a text detail the reason is
                         // "channel: refused".
                         if (reply.value("result", 0) != 1) {
                             std::string detail = reply.contains("detail") && reply["detail"].is_string()
                                                      ? reply["detail"].get<std::string>()
                                                      : "refused";
                             done(false, reply, "channel: " + detail);
                             return;
                         }
                         done(true, reply, "");
                     });
}

// A missing field and one that is not a string both read as empty.
std::string Text(const nlohmann::json &reply, const char *name) {
    auto it = reply.find(name);
    return it != reply.end() && it->is_string() ? it->get<std::string>() : "";
}

// A missing window, node or Text component is skipped, so a changed template loses a label but the
// window still opens.
void SetText(host::Object *root, const char *path, const std::string &text) {
    host::Object *o = root ? root->Find(path) : nullptr;
    if (host::Text *t = o ? o->GetComponent<host::Text>() : nullptr)
        t->SetText(text);
}

} // namespace

// Made on first use and never deleted, so button listeners, queued callbacks and HTTP answers that
// captured this pointer still find the object during shutdown.
ChannelSDK &ChannelSDK::Instance() {
    static auto *sdk = new ChannelSDK();
    return *sdk;
}

// Installing a listener stands for the SDK's init. The result is queued, so the caller has
// returned from here before it hears of it.
void ChannelSDK::SetListener(Listener value) {
    listener = std::move(value);
    hasListener = true;
    if (!script.failNextInit.empty()) {
        // Taking the text also empties it, so only one init fails and the next one succeeds.
        std::string msg = std::exchange(script.failNextInit, "");
        queue.push_back([this, msg] {
            if (listener.onInitFailed)
                listener.onInitFailed(msg);
        });
        return;
    }
    // The listener is read when the event runs, not when it is queued, so an event goes to
    // whichever listener is installed at delivery.
    queue.push_back([this] {
        if (listener.onInitSuccess)
            listener.onInitSuccess();
    });
}

// Emptying the queue is not enough when a callback calls this: Pump has by then moved its batch
// out, and the cleared flag is what stops the rest of it.
void ChannelSDK::ClearListener() {
    listener = Listener{};
    hasListener = false;
    queue.clear();
}

// Gives the caller one of three results: a filled account, an empty one that SignIn registers as
// new, or one marked unreadable, at which Login has to stop.
ChannelSDK::Stored ChannelSDK::Account() {
    if (!script.uid.empty()) {
        // A scripted user has no secret the first time, which sends SignIn to Register. Keep then
        // stores the secret under the uid, and the next login uses it directly.
        auto secret = scriptedSecrets.find(script.uid);
        return {script.uid, script.userName.empty() ? script.uid : script.userName,
                secret == scriptedSecrets.end() ? "" : secret->second, true};
    }
    std::string path = AccountFile();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec))
        return {};
    std::optional<std::string> text = host::ReadWholeFile(path);
    if (!text) {
        // There but not readable now (permissions, I/O): nothing is made in its place.
        host::Log::Error("channel: the account file cannot be read: " + path);
        return {{}, {}, {}, false, true};
    }
    // With exceptions turned off, bad text parses to a discarded value. That is not an object, so
    // every member reads as empty and the file counts as damaged.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    auto member = [&j](const char *name) {
        auto it = j.is_object() ? j.find(name) : j.end();
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // The uid alone makes the file usable. If the secret is missing, SignIn registers the account
    // again under the same uid.
    if (!member("uid").empty())
        return {member("uid"), member("userName"), member("secret"), false};
    // Kept aside for a look at it, as the store keeps a damaged store; the channel makes a new account, and
    // the game is told so that it keeps the player's local save and says what happened.
    host::Log::Error("channel: the account file is unreadable, a new account is made: " + path);
    damagedAccountFile = host::MoveDamagedAside(path);
    // The damaged file is still in its place, and an empty account here would lead Keep to write
    // over it.
    if (damagedAccountFile.empty())
        return {{}, {}, {}, false, true};
    return {};
}

bool ChannelSDK::Keep(const Stored &account) {
    // Scripted users stay in memory; writing them out would replace the player's own account file.
    if (account.scripted) {
        scriptedSecrets[account.uid] = account.secret;
        return true;
    }
    std::string path = AccountFile();
    // Having no data folder counts as success, because a false here makes Register fail the login.
    if (path.empty())
        return true;
    // Whole or not at all (a kill or a full disk leaves the old file), and only its owner may read it: the
    // secret is the account.
    std::string text =
        nlohmann::json{{"uid", account.uid}, {"userName", account.userName}, {"secret", account.secret}}.dump();
    std::string error;
    if (host::WriteFileDurably(path, text, true, error))
        return true;
    host::Log::Error("channel: the account could not be kept: " + error);
    return false;
}

// Gets a secret from the channel server, keeps the account, then signs in with it. Keeping comes
// before the login, so if that login fails, a later one can start from the same account.
void ChannelSDK::Register(Stored account, std::function<void(const Stored &, const std::string &)> done,
                          std::function<void(const std::string &)> fail) {
    host::FormFields form;
    // An account of an older file (or one the channel server forgot) keeps its user id.
    if (!account.uid.empty())
        form.emplace_back("uid", account.uid);
    if (!account.userName.empty())
        form.emplace_back("user_name", account.userName);
    ChannelPost("register", form,
                [this, account, done, fail](bool ok, const nlohmann::json &reply, const std::string &why) mutable {
                    if (!ok)
                        return fail(why);
                    // The reply replaces all three fields, so the uid and name that were sent are
                    // only a request.
                    account.uid = Text(reply, "uid");
                    account.userName = Text(reply, "userName");
                    account.secret = Text(reply, "secret");
                    // An account that could not be kept would be lost at the next start: not used.
                    if (!Keep(account))
                        return fail("channel: the account file could not be written");
                    // Passing false means that a login refused right after registering ends in
                    // fail instead of registering once more.
                    SignIn(account, false, done, fail);
                });
}

void ChannelSDK::SignIn(Stored account, bool mayRegister, std::function<void(const Stored &, const std::string &)> done,
                        std::function<void(const std::string &)> fail) {
    // There is nothing to trade for a token yet; Register calls back into SignIn once it has a
    // secret.
    if (account.secret.empty())
        return Register(account, done, fail);
    ChannelPost("login", {{"uid", account.uid}, {"secret", account.secret}},
                [this, account, mayRegister, done, fail](bool ok, const nlohmann::json &reply, const std::string &why) {
                    if (ok)
                        return done(account, Text(reply, "token"));
                    // A refused secret on a fresh channel server: the uid is claimed again, which fails
                    // when someone else holds it.
                    if (mayRegister && reply.is_object() && reply.value("result", 0) == -1) {
                        // Only result -1 leads here. Another refusal, or a server that did not
                        // answer, goes to fail with the account unchanged, so a network failure
                        // does not cost a working secret.
                        Stored again = account;
                        again.secret.clear();
                        // Refused again: the file's secret is wrong for an account someone holds. The file
                        // is left as it is, and the game can tell the player which file it is.
                        auto refused = [this, scripted = account.scripted, fail](const std::string &why) {
                            // A scripted user has no file to point the player to.
                            if (!scripted)
                                refusedAccountFile = AccountFile();
                            fail(why);
                        };
                        return Register(again, done, refused);
                    }
                    fail(why);
                });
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
    // Cleared for each attempt, so that a path found here afterwards belongs to this login.
    refusedAccountFile.clear();
    Stored account = Account();
    // This account carries no secret, so SignIn would register a new one and Keep would write it
    // over a file that may still hold the player's account.
    if (account.unreadable) {
        std::string why = "channel: the account file cannot be read: " + AccountFile();
        queue.push_back([this, why] {
            if (listener.onLoginFailed)
                listener.onLoginFailed(why);
        });
        return;
    }
    SignIn(
        account, true,
        [this](const Stored &account, const std::string &token) {
            // Set as soon as the server answers, ahead of the queued event, so a payment started
            // from onLoginSuccess is already charged to this account.
            current = account;
            queue.push_back([this, account, token] {
                if (listener.onLoginSuccess)
                    listener.onLoginSuccess(account.uid, account.userName, token);
            });
        },
        [this](const std::string &why) {
            host::Log::Error(why);
            queue.push_back([this, why] {
                if (listener.onLoginFailed)
                    listener.onLoginFailed(why);
            });
        });
}

// The user is handled as a scripted one: its secret stays in memory and the account file is not
// touched. The listener has no event for a failed switch, so a failure is only logged and the
// earlier account stays current.
void ChannelSDK::SwitchAccount(const std::string &uid, const std::string &userName) {
    auto secret = scriptedSecrets.find(uid);
    Stored account{uid, userName, secret == scriptedSecrets.end() ? "" : secret->second, true};
    SignIn(
        account, true,
        [this](const Stored &signedIn, const std::string &token) {
            current = signedIn;
            queue.push_back([this, signedIn, token] {
                if (listener.onSwitchAccount)
                    listener.onSwitchAccount(signedIn.uid, signedIn.userName, token);
            });
        },
        [](const std::string &why) { host::Log::Error(why); });
}

void ChannelSDK::Logout() {
    ++calls.logouts;
    // Only the event is sent. The account file and the current account stay as they are, so the
    // next login can start from the same account.
    queue.push_back([this] {
        if (listener.onLogout)
            listener.onLogout();
    });
}

void ChannelSDK::Pay(const Order &order, const Role &role) {
    ++calls.pays;
    calls.lastOrder = order;
    calls.lastRole = role;
    // A scripted Success still goes through the channel server in Answer, so it can end as Failed.
    if (script.payReport) {
        Answer(order, *script.payReport);
        return;
    }
    // One payment at a time, as a channel's own window would have it: an older one still asking is cancelled.
    if (payOrder)
        AnswerPayWindow(false);
    host::Object *window = host::Templates::Instantiate(PayWindow, nullptr);
    // Without a window the player could not answer, so the order is reported as failed instead of
    // staying open.
    if (!window) {
        host::Log::Error(std::string("channel: the payment window is missing: ") + PayWindow);
        Answer(order, Script::PayReport::Failed);
        return;
    }
    payWindow = window;
    payOrder = order;
    SetText(window, "Box/Goods", order.goodsName);
    // The amount is shown as given: 6 reads "¥6".
    SetText(window, "Box/Price", "¥" + std::to_string(order.amount));
    // A button missing from the template is skipped; the order can then still be ended by
    // AnswerPayWindow or cancelled by the next Pay.
    auto wire = [this, window](const char *path, bool pay) {
        host::Object *o = window->Find(path);
        if (host::Button *button = o ? o->GetComponent<host::Button>() : nullptr)
            button->AddListener([this, pay] { AnswerPayWindow(pay); });
    };
    wire("Box/ChannelPayConfirm", true);
    wire("Box/ChannelPayCancel", false);
}

// Goes by the open order, not by the window object.
bool ChannelSDK::PayWindowOpen() const {
    return payOrder.has_value();
}

// The open order is the guard: the first answer clears it, so a second tap on either button does
// nothing.
void ChannelSDK::AnswerPayWindow(bool pay) {
    if (!payOrder)
        return;
    // Copied first, because ClosePayWindow resets the stored order and Answer still needs it.
    Order order = *payOrder;
    ClosePayWindow();
    Answer(order, pay ? Script::PayReport::Success : Script::PayReport::Cancelled);
}

// Drops the order without reporting it, so a caller that owes the game an answer has to copy the
// order first. It may also be called with nothing open.
void ChannelSDK::ClosePayWindow() {
    payOrder.reset();
    if (host::Object *window = payWindow.Get())
        host::Object::Destroy(window);
    payWindow = nullptr;
}

void ChannelSDK::Answer(const Order &order, Script::PayReport report) {
    // The order is captured by value because the report runs after Answer has returned, from Pump.
    auto reportPay = [this, order](Script::PayReport how, const std::string &orderId) {
        queue.push_back([this, order, how, orderId] {
            auto &call = how == Script::PayReport::Failed      ? listener.onPayFailed
                         : how == Script::PayReport::Cancelled ? listener.onPayCancel
                                                               : listener.onPaySuccess;
            if (call)
                call(orderId, order.cpOrderId, order.extras);
        });
    };
    // These two never reach the channel server, so there is no channel order id to pass on.
    if (report != Script::PayReport::Success) {
        reportPay(report, "");
        return;
    }
    // The channel server takes the money and tells the game server; the game hears of it from there only.
    host::FormFields form{
        {"uid", current.uid},       {"secret", current.secret},  {"channel", std::to_string(script.channelType)},
        {"cp_id", order.cpOrderId}, {"goods_id", order.goodsId}, {"amount", std::to_string(order.amount)},
        {"extra", order.extras}};
    // Both ways give the game its own order id back: for cpOrderId "A1" a refusal arrives as
    // onPayFailed with "", "A1" and the extras, and a success as onPaySuccess with the server's
    // order_id in first place.
    ChannelPost("pay", std::move(form), [reportPay](bool ok, const nlohmann::json &reply, const std::string &why) {
        if (!ok) {
            host::Log::Error(why);
            reportPay(Script::PayReport::Failed, "");
            return;
        }
        reportPay(Script::PayReport::Success, Text(reply, "order_id"));
    });
}

// Does not quit by itself; it sends onExit and leaves the quitting to the listener.
void ChannelSDK::Exit() {
    ++calls.exits;
    queue.push_back([this] {
        if (listener.onExit)
            listener.onExit();
    });
}

// Quits without an event and without waiting for Pump.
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
    // Copied now, so a script changed before the next Pump does not alter this answer. Every code
    // gets the same goods text.
    std::string answer = script.goodsInfo;
    queue.push_back([this, code, answer] {
        if (listener.onFunctionSuccess)
            listener.onFunctionSuccess(code, answer);
    });
}

void ChannelSDK::Pump() {
    // Callbacks may queue more; those wait for the next pump, as a real SDK's would.
    std::deque<std::function<void()>> now;
    // Swapping fixes the batch: with A and B queued, and A queueing C, this call runs A and B and
    // the next call runs C.
    now.swap(queue);
    while (!now.empty()) {
        auto call = std::move(now.front());
        now.pop_front();
        // Checked before each call, since the one before may have cleared the listener.
        if (hasListener)
            call();
    }
}

// The listener stays installed. An open payment window is closed without a cancel event, so its
// order simply ends.
void ChannelSDK::Reset() {
    script = Script{};
    calls = Calls{};
    queue.clear();
    scriptedSecrets.clear();
    current = Stored{};
    damagedAccountFile.clear();
    refusedAccountFile.clear();
    ClosePayWindow();
}

} // namespace NuroGame
