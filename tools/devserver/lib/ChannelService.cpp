/*
 * Answers three POST requests: one makes an account, one trades the account's secret for a login
 * token, and one turns a payment into a signed notice. Login and payment pass the same secret
 * check first, and accounts are reached only through the game server's WithStore. Tokens and
 * notices are HMACs under the channel key over fields joined by newlines, so whoever signs and
 * whoever checks must build exactly the same text. A payment succeeds only after the game server
 * has answered its notice with result 1.
 */
#include "tools/devserver/lib/ChannelService.h"

#include "host/codec/Sha256.h"
#include "host/log/Log.h"
#include "tools/devserver/lib/GameServer.h"
#include "tools/devserver/lib/ServerCrypto.h"

#include <nlohmann/json.hpp>

namespace devserver {
namespace {

using json = nlohmann::json;

// A missing parameter and an empty one look the same to the handlers, so their tests for empty
// text cover both.
std::string Param(const httplib::Request &req, const char *name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

bool UidText(const std::string &uid) {
    // "0" is refused because CHANNEL@0 is the owner under which add-mail stores mail for a whole
    // channel.
    if (uid.empty() || uid.size() > 64 || uid == "0") {
        return false;
    }
    // The allowed set leaves out "@", which joins channel and uid in a gid, and the newline, which
    // separates signed fields. "ann.b-2" passes and "a@b" doesn't.
    for (char c : uid) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// At most nine digits, so the largest value, 999999999, fits a 32-bit int. Signs and spaces fail,
// while leading zeros pass.
bool Digits(const std::string &text) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Leaves the HTTP status alone, so callers tell a refusal from a success by "result" in the body.
void Reply(httplib::Response &res, const json &reply) {
    res.set_content(reply.dump(), "application/json");
}

void Refuse(httplib::Response &res, const std::string &detail) {
    Reply(res, {{"result", -1}, {"detail", detail}});
}

} // namespace

// The server is held by reference and must outlive this object.
ChannelService::ChannelService(GameServer &server, std::string channelKey)
    : server(server), channelKey(std::move(channelKey)) {}

std::string ChannelService::TokenFor(const std::string &key, const std::string &uid, int64_t issued,
                                     const std::string &nonce) {
    std::string stamp = std::to_string(issued);
    // The uid is signed but not written into the token, so a checker has to be told whose token it
    // is. The "login" line keeps this text apart from that of a payment notice, which is signed
    // with the same key.
    return stamp + "." + nonce + "." + ServerCrypto::HmacSha256Hex(key, "login\n" + uid + "\n" + stamp + "\n" + nonce);
}

std::string ChannelService::IssueToken(const std::string &uid) {
    // 16 bytes make 32 hex digits, the exact nonce length ReadToken insists on.
    return TokenFor(channelKey, uid, server.Now(), ServerCrypto::RandomHex(16));
}

// Rebuilds the token from its parts and compares the whole text. Age and earlier use aren't judged
// here; the caller gets the time and nonce to do that.
std::optional<ChannelService::TokenParts> ChannelService::ReadToken(const std::string &key, const std::string &uid,
                                                                    const std::string &token) {
    // With no dot both positions are npos, so testing the second covers tokens with no dot and
    // with one. In "170.ab.cd" they are 3 and 6.
    size_t first = token.find('.'), second = first == std::string::npos ? first : token.find('.', first + 1);
    if (key.empty() || second == std::string::npos || first == 0 || first > 19) {
        return std::nullopt;
    }
    std::string stamp = token.substr(0, first), nonce = token.substr(first + 1, second - first - 1);
    // Letters would make stoll throw, where this function promises to return nothing.
    for (char c : stamp) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // The stamp is printed afresh from its number, so "007" is rebuilt as "7" and doesn't match.
    if (nonce.size() != 32 || !ServerCrypto::SameText(TokenFor(key, uid, std::stoll(stamp), nonce), token)) {
        return std::nullopt;
    }
    return TokenParts{std::stoll(stamp), nonce};
}

std::string ChannelService::SignNotice(const std::string &key, const std::string &cpId, const std::string &orderId,
                                       const std::string &gid, const std::string &extra) {
    return ServerCrypto::HmacSha256Hex(key, cpId + "\n" + orderId + "\n" + gid + "\n" + extra);
}

void ChannelService::Route(httplib::Server &http) {
    auto guarded = [this](void (ChannelService::*method)(const httplib::Request &, httplib::Response &),
                          const char *name) {
        // Method and name are captured by value because the handler runs long after guarded has
        // returned. It also captures this, so the service must live as long as the routes.
        return [this, method, name](const httplib::Request &req, httplib::Response &res) {
            try {
                (this->*method)(req, res);
            } catch (const std::exception &e) {
                // The exception's text goes to the log only; the client gets a general message.
                host::Log::Error(std::string("devserver: channel ") + name + " failed: " + e.what());
                Refuse(res, "channel error");
            }
        };
    };
    http.Post("/channel/register", guarded(&ChannelService::Register, "register"));
    http.Post("/channel/login", guarded(&ChannelService::Login, "login"));
    http.Post("/channel/pay", guarded(&ChannelService::Pay, "pay"));
}

void ChannelService::Register(const httplib::Request &req, httplib::Response &res) {
    std::string uid = Param(req, "uid"), userName = Param(req, "user_name");
    // Must be noted before the loop, which fills uid in when none was given.
    bool chosen = !uid.empty();
    if (chosen && !UidText(uid)) {
        return Refuse(res, "bad user id");
    }
    if (userName.size() > 64) {
        return Refuse(res, "the user name is too long");
    }
    // The reply is the only place the plain secret appears. The store gets its SHA-256, so a lost
    // secret can't be read back.
    std::string secret = ServerCrypto::RandomHex(16);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!chosen) {
            uid = "u" + ServerCrypto::RandomHex(6);
        }
        // Built anew on each attempt, so the default name follows the uid being tried.
        ChannelAccount account{uid, userName.empty() ? "player_" + uid : userName, host::Sha256::Hex(secret)};
        bool created =
            server.WithStore([&](Store &store) { return store.CreateChannelAccount(account, server.Now()); });
        if (created) {
            return Reply(res, {{"result", 1}, {"uid", uid}, {"userName", account.userName}, {"secret", secret}});
        }
        // Trying again would only ask for the same uid; just the made-up ones get up to four
        // attempts.
        if (chosen) {
            return Refuse(res, "the user id is taken");
        }
    }
    Refuse(res, "no free user id");
}

// An unknown uid and a wrong secret both give false, so the replies don't tell them apart.
bool ChannelService::Authenticated(const std::string &uid, const std::string &secret) {
    if (!UidText(uid) || secret.empty()) {
        return false;
    }
    auto account = server.WithStore([&](Store &store) { return store.FindChannelAccount(uid); });
    return account && ServerCrypto::SameText(account->secretSha256, host::Sha256::Hex(secret));
}

void ChannelService::Login(const httplib::Request &req, httplib::Response &res) {
    std::string uid = Param(req, "uid");
    if (!Authenticated(uid, Param(req, "secret"))) {
        return Refuse(res, "wrong user id or secret");
    }
    Reply(res, {{"result", 1}, {"token", IssueToken(uid)}});
}

void ChannelService::Pay(const httplib::Request &req, httplib::Response &res) {
    std::string uid = Param(req, "uid"), channel = Param(req, "channel"), cpId = Param(req, "cp_id");
    std::string extra = Param(req, "extra");
    if (!Authenticated(uid, Param(req, "secret"))) {
        return Refuse(res, "wrong user id or secret");
    }
    // The channel is all digits and a uid holds no "@", so the gid has exactly one: channel 7 and
    // uid ann give "7@ann".
    if (!Digits(channel) || cpId.empty() || cpId.size() > 160 || !Digits(Param(req, "amount"))) {
        return Refuse(res, "bad payment");
    }
    // The payer is the signed-in user; the notice names no one else.
    std::string gid = channel + "@" + uid;
    // Made before the notice goes out, so the notice and the reply carry the same id. Each request
    // gets a new one, even for a repeated cp_id.
    std::string orderId = "ch-" + ServerCrypto::RandomHex(8);
    if (!Notify(cpId, orderId, gid, extra)) {
        return Refuse(res, "the game server did not take the payment");
    }
    Reply(res, {{"result", 1}, {"order_id", orderId}});
}

bool ChannelService::Notify(const std::string &cpId, const std::string &orderId, const std::string &gid,
                            const std::string &extra) {
    // Server to server, over HTTP like any channel's notice; the game server checks the signature itself.
    httplib::Client client("127.0.0.1", server.Port());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // The signature covers the same four values that are sent, so any change to one must happen
    // before this point.
    httplib::Params form{{"cp_id", cpId},
                         {"order_id", orderId},
                         {"gid", gid},
                         {"extra", extra},
                         {"sign", SignNotice(channelKey, cpId, orderId, gid, extra)}};
    auto answer = client.Post("/channel_pay", form);
    // An answer that never came is empty, so it must be tested before its status is read.
    if (!answer || answer->status != 200) {
        host::Log::Error("devserver: the channel's payment notice went unanswered");
        return false;
    }
    // Parsing without exceptions turns a malformed body into a value that isn't an object, which
    // counts as not taken, as does a missing result.
    json reply = json::parse(answer->body, nullptr, false);
    return reply.is_object() && reply.value("result", 0) == 1;
}

} // namespace devserver
