#pragma once
#include "host/platform/Settings.h"
#include "tools/devserver/lib/ConnectionLimits.h"
#include "tools/devserver/lib/GuessLimit.h"
#include "tools/devserver/lib/Store.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

class ChannelService;
class HttpServer;

// The local game server: every path the game uses, on a loopback port, over the Store. It answers like a
// careful real server: tokens must come from the channel login, tickets from its own logins, profile
// writes are checked key by key and payments are confirmed only from its own order records. The stand-in
// channel's server runs beside it on the same port (ChannelService).
// Requests are handled on the HTTP server's threads, one at a time.
class GameServer {
public:
    // Data lives in dataDir/devserver/ (server.db, content/patch/, content/images/), readable by its owner only.
    GameServer(const std::string &dataDir, host::Settings settings);
    ~GameServer();
    GameServer(const GameServer &) = delete;
    GameServer &operator=(const GameServer &) = delete;

    bool IsOpen() const { return store.IsOpen(); }
    // Listens on 127.0.0.1 (port 0 picks a free one); the port, or -1 when it could not bind.
    int Start(int port = 0);
    void Stop();
    int Port() const { return port; }
    // "http://127.0.0.1:PORT/": both the game-server base URL and the content root.
    std::string BaseUrl() const;
    std::string ContentDir() const { return contentDir; }

    // Runs f with the store while no request is being handled (commands, tests).
    template <typename F> auto WithStore(F &&f) {
        std::lock_guard lock(mutex);
        return f(store);
    }
    // Unix seconds; tests pin it.
    void SetClock(std::function<int64_t()> clock);
    // The wall clock the server reads (unix seconds); the shift-clock offset still applies on top. A game on a
    // set clock hands its own clock here, so the in-process server's days are the game's days.
    void SetWallClock(std::function<int64_t()> wallSeconds);
    // A developer's own server: every account that logs in gets the profile's developer flag ("gm" = 1).
    void SetDevelopers(bool on) { developers = on; }
    // Taken by the next Start.
    void SetConnectionLimits(const ConnectionLimits &limits) { connectionLimits = limits; }
    // The client event log's bounds; records beyond them are dropped oldest first.
    void SetClientLogBounds(const Store::LogBounds &bounds) {
        std::lock_guard lock(mutex);
        logBounds = bounds;
    }
    int64_t Now() const;
    // Seconds the clock runs ahead of the wall clock, set by the shift-clock command; read once at start.
    static int64_t ClockOffset(Store &store);

    // A fresh login token of the stand-in channel for a user id, as its /channel/login gives one: good for one
    // login within a few minutes of now (tools and tests that log in without the channel's own account).
    std::string LoginToken(const std::string &uid);
    // Whether a client may write this profile key with this value.
    static bool IsWritable(const std::string &key, const std::string &value);
    static bool IsKeyName(const std::string &key);

    static constexpr const char *SharedTicket = "731942";
    // The largest request body taken in: a sealed profile value takes about six bytes on the wire per byte,
    // so a value of MaxValueBytes fits with room to spare.
    static constexpr size_t MaxBodyBytes = 8u << 20;
    static constexpr size_t MaxValueBytes = 1u << 20;
    // One upload of the client event log keeps at most this much (a device long offline sends one big batch).
    static constexpr size_t MaxLogRecordBytes = 64u << 10;
    // Wrong gift codes an account, and an address, may try within the window before it is refused.
    static constexpr int GiftGuessesPerAccount = 5, GiftGuessesPerAddress = 20;
    static constexpr int64_t GiftGuessSeconds = 600;

private:
    void Route();
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;
    void Api(const char *path, bool post, Handler handler);
    // A POST route whose form fields may come in a body of up to MaxBodyBytes.
    void PostForm(const std::string &route, Handler handler);
    void Answer(httplib::Response &res, const nlohmann::json &reply) const;
    void Fail(httplib::Response &res, int result, const std::string &detail) const;
    // 0 when the ticket is the account's current session, else the result code to answer.
    int CheckTicket(const std::string &gid, const std::string &ticket);
    // The order's confirmation, marking it as handed to the game; nothing when gid has no such paid order.
    std::optional<OrderRecord> Deliver(std::optional<OrderRecord> order, const std::string &gid);
    // The known account that a client log upload names; nothing for an anonymous one.
    std::optional<std::string> LogOwner(const std::string &data);

    void Time(const httplib::Request &, httplib::Response &);
    void Login(const httplib::Request &, httplib::Response &);
    void UserGet(const httplib::Request &, httplib::Response &);
    void UserGetAll(const httplib::Request &, httplib::Response &);
    void UserSet(const httplib::Request &, httplib::Response &);
    void VerifyByCpId(const httplib::Request &, httplib::Response &);
    void Verify(const httplib::Request &, httplib::Response &);
    void RankTemp(const httplib::Request &, httplib::Response &);
    void RankHighest(const httplib::Request &, httplib::Response &);
    void RankRealtime(const httplib::Request &, httplib::Response &);
    void RankLastWeek(const httplib::Request &, httplib::Response &);
    void RedeemGift(const httplib::Request &, httplib::Response &);
    void Notice(const httplib::Request &, httplib::Response &);
    void Config(const httplib::Request &, httplib::Response &);
    void ChannelPay(const httplib::Request &, httplib::Response &);
    nlohmann::json MailList(const std::string &owner);
    std::string ActivitiesText(const std::string &channel, const std::string &base);

    std::string dataDir, contentDir;
    host::Settings settings;
    std::string secret;
    Store store;
    std::mutex mutex;
    std::function<int64_t()> clock;
    int64_t clockOffset = 0;
    std::unique_ptr<ChannelService> channel;
    std::unique_ptr<HttpServer> http;
    std::thread thread;
    int port = -1;
    std::atomic<bool> developers{false};
    ConnectionLimits connectionLimits;
    Store::LogBounds logBounds{256 << 10, 64 << 20};
    GuessLimit giftGuessesByAccount{GiftGuessesPerAccount, GiftGuessSeconds};
    GuessLimit giftGuessesByAddress{GiftGuessesPerAddress, GiftGuessSeconds};
};

} // namespace devserver
