/*
 * Collects analytics events in one process-wide state and passes each to the registered sinks as
 * it is reported. Report does the central work: it drops events until Start has accepted an id,
 * stamps the rest with the current account and channel, queues them and then calls the sinks. The
 * account setters report through it too, so they need both an account and a started SDK to produce
 * an event.
 */
#include "host/platform/AnalyticsService.h"

#include "host/log/Log.h"

#include <cctype>
#include <map>

namespace host {
namespace {

struct State {
    bool started = false;
    bool warned = false;
    std::string channel;
    std::string account;
    std::string accountName;
    int level = 0;
    std::vector<AnalyticsService::Event> pending;
    std::map<int, AnalyticsService::Sink> sinks;
    int nextSink = 1;
};

State &S() {
    static State state;
    return state;
}

constexpr size_t kMaxPending = 2048;

// Lower-case a to f is refused. The cast is needed because isdigit is undefined for negative char
// values.
bool IsAppId(const std::string &id) {
    if (id.size() != 32)
        return false;
    for (char c : id)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F'))
            return false;
    return true;
}

} // namespace

bool AnalyticsService::Start(const std::string &appId, const std::string &channel) {
    auto &s = S();
    if (!IsAppId(appId)) {
        // The id itself stays out of the log: it is the build's own.
        Log::Error("analytics: the application id is malformed; analytics is off");
        return false;
    }
    s.started = true;
    s.warned = false;
    s.channel = channel;
    return true;
}

bool AnalyticsService::Started() {
    return S().started;
}

bool AnalyticsService::SetAccount(const std::string &accountId) {
    if (accountId.empty())
        return false;
    auto &s = S();
    s.account = accountId;
    // Name and level belong to the account, so setting one, even the same id again, starts them
    // afresh.
    s.accountName.clear();
    s.level = 0;
    return true;
}

bool AnalyticsService::HasAccount() {
    return !S().account.empty();
}

void AnalyticsService::DropAccount() {
    S().account.clear();
    S().accountName.clear();
}

void AnalyticsService::SetAccountName(const std::string &name) {
    if (!HasAccount())
        return;
    S().accountName = name;
    Report("account", S().account, {{"name", name}});
}

void AnalyticsService::SetAccountLevel(int level) {
    if (!HasAccount())
        return;
    S().level = level;
    Report("level", S().account, {{"level", level}});
}

void AnalyticsService::Report(const std::string &kind, const std::string &name, nlohmann::json fields) {
    auto &s = S();
    if (!s.started) {
        if (!s.warned)
            Log::Error("analytics: an event was reported before the SDK started; dropped");
        s.warned = true;
        return;
    }
    // Account and channel are copied in now, so a later account change leaves queued events as
    // they were.
    Event event{kind, name, std::move(fields), s.account, s.channel};
    // Dropping a quarter at once spares shifting the whole queue on every event: at 2048 held, the
    // oldest 512 go and the new one makes 1537.
    if (s.pending.size() >= kMaxPending)
        s.pending.erase(s.pending.begin(), s.pending.begin() + kMaxPending / 4);
    s.pending.push_back(event);
    // A sink may add or remove sinks; walk a copy.
    auto sinks = s.sinks;
    // Sinks run in id order, after the event is queued. One removed during this loop still
    // receives the current event, and one added waits for the next.
    for (auto &[id, sink] : sinks)
        if (sink)
            sink(event);
}

int AnalyticsService::AddSink(Sink sink) {
    int id = S().nextSink++;
    S().sinks[id] = std::move(sink);
    return id;
}

void AnalyticsService::RemoveSink(int id) {
    S().sinks.erase(id);
}

// This is the live queue, not a copy: Report, TakePending and Reset all change what the reference
// shows.
const std::vector<AnalyticsService::Event> &AnalyticsService::Pending() {
    return S().pending;
}

std::vector<AnalyticsService::Event> AnalyticsService::TakePending() {
    std::vector<Event> out;
    out.swap(S().pending);
    return out;
}

void AnalyticsService::Reset() {
    S() = State{};
}

} // namespace host
