#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace host {

// The local analytics SDK. It keeps what a real one would batch for upload in memory and hands every event to
// the sinks the game or a test adds; nothing leaves the machine. Events before Start, or after a start with a
// malformed application id, are dropped with one error, as a real SDK refuses to run unconfigured.
class AnalyticsService {
public:
    struct Event {
        std::string kind; // "event", "charge_request", "charge_success", "reward", "purchase", "level",
                          // "mission_begin", "mission_completed", "mission_failed", "account"
        std::string name; // the event key, item, order id or mission name
        nlohmann::json fields = nlohmann::json::object();
        std::string account; // the account the event belongs to, empty before SetAccount
        std::string channel;
    };
    using Sink = std::function<void(const Event &)>;

    // The application id is 32 upper-case hexadecimal characters; anything else leaves the SDK stopped.
    static bool Start(const std::string &appId, const std::string &channel);
    static bool Started();
    // Answers false (and keeps no account) for an empty id.
    static bool SetAccount(const std::string &accountId);
    static bool HasAccount();
    static void DropAccount();
    static void SetAccountName(const std::string &name);
    static void SetAccountLevel(int level);

    static void Report(const std::string &kind, const std::string &name, nlohmann::json fields);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The events held for the next batch, oldest first (bounded: a long offline session drops the oldest).
    static const std::vector<Event> &Pending();
    // What a batch upload would take; the local SDK simply forgets them.
    static std::vector<Event> TakePending();
    // Back to a stopped SDK with nothing held and no sinks (tests).
    static void Reset();
};

} // namespace host
