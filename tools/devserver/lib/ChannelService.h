#pragma once
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace devserver {

class GameServer;

// The stand-in channel's own server, on the game server's port under /channel/: its accounts, the login
// tokens the game server checks, and its payments, which it announces to the game server with a signed
// notice the way a channel server does. The channel key stays here: a client only ever holds its account's
// own secret. Answers are plain JSON ({"result": 1, ...} or {"result": -1, "detail": ...}).
//   POST /channel/register [uid] [user_name]    a new account and its secret (a taken uid is refused)
//   POST /channel/login uid secret              a login token: good for one login, for TokenSeconds
//   POST /channel/pay uid secret channel cp_id goods_id amount extra
//                                               the player paid: the notice goes out, then the channel order id
class ChannelService {
public:
    ChannelService(GameServer &server, std::string channelKey);
    void Route(httplib::Server &http);

    // A login token for a channel user, "{issued}.{nonce}.{mac}": the Unix second it was issued, 16 random
    // bytes in hex, and the lower-case hex HMAC-SHA256 under the key of the uid, the time and the nonce. The
    // game server takes it for one login within TokenSeconds of its issue.
    static std::string TokenFor(const std::string &channelKey, const std::string &uid, int64_t issued,
                                const std::string &nonce);
    static constexpr int64_t TokenSeconds = 300;
    // A fresh token issued now by the game server's clock.
    std::string IssueToken(const std::string &uid);
    struct TokenParts {
        int64_t issued = 0;
        std::string nonce;
    };
    // The token's issue time and nonce when the key signed it for this uid; nothing otherwise.
    static std::optional<TokenParts> ReadToken(const std::string &channelKey, const std::string &uid,
                                               const std::string &token);
    // The signature of a payment notice over its fields, one a line.
    static std::string SignNotice(const std::string &channelKey, const std::string &cpId, const std::string &orderId,
                                  const std::string &gid, const std::string &extra);

private:
    void Register(const httplib::Request &req, httplib::Response &res);
    void Login(const httplib::Request &req, httplib::Response &res);
    void Pay(const httplib::Request &req, httplib::Response &res);
    bool Authenticated(const std::string &uid, const std::string &secret);
    // Posts the signed notice to the game server's /channel_pay; whether it was taken.
    bool Notify(const std::string &cpId, const std::string &orderId, const std::string &gid, const std::string &extra);

    GameServer &server;
    std::string channelKey;
};

} // namespace devserver
