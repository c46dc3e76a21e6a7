/*
 * Keeps one process-wide state behind static calls. Configure parks values in a pending copy,
 * Start puts them into use and hooks a sink into the host log, and from then on error lines flow
 * through ReportError into the report list. Current and Reports hand out references into that
 * state, so later calls change what the holder sees.
 */
#include "host/platform/CrashReportService.h"

#include "host/log/Log.h"

#include <cctype>

namespace host {
namespace {

struct State {
    bool started = false;
    // Zero stands for no sink; Reset removes the sink when this is nonzero.
    int sink = 0;
    bool reporting = false;
    CrashReportService::Config pending;
    CrashReportService::Config config;
    std::vector<CrashReportService::Report> reports;
};

State &S() {
    static State state;
    return state;
}

constexpr size_t kMaxReports = 256;

bool IsAppId(const std::string &id) {
    if (id.size() != 10)
        return false;
    for (char c : id)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f'))
            return false;
    return true;
}

} // namespace

void CrashReportService::Configure(const Config &config) {
    auto &s = S();
    s.pending = config;
    if (s.started)
        s.config.userId = config.userId;
}

bool CrashReportService::Start(const std::string &appId) {
    auto &s = S();
    if (!IsAppId(appId)) {
        Log::Error("crash reports: the application id is malformed; crash reports are off");
        return false;
    }
    s.config = s.pending;
    // A second Start takes over the pending configuration but adds no second sink, which would
    // report each error twice.
    if (!s.started) {
        s.sink = Log::AddSink([](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error)
                CrashReportService::ReportError(std::string(text));
        });
    }
    s.started = true;
    return true;
}

bool CrashReportService::Started() {
    return S().started;
}

// Written to both copies, so the id applies at once and also survives the next Start, which
// overwrites the active copy.
void CrashReportService::SetUserId(const std::string &userId) {
    S().pending.userId = userId;
    S().config.userId = userId;
}

const CrashReportService::Config &CrashReportService::Current() {
    return S().config;
}

void CrashReportService::ReportError(const std::string &message) {
    auto &s = S();
    // An error raised while a report is being made must not report itself again.
    if (!s.started || s.reporting)
        return;
    s.reporting = true;
    // At 256 reports the oldest 64 go in one step, leaving 192 before the new one is added.
    if (s.reports.size() >= kMaxReports)
        s.reports.erase(s.reports.begin(), s.reports.begin() + kMaxReports / 4);
    s.reports.push_back({message, s.config.channel, s.config.version, s.config.userId});
    s.reporting = false;
}

const std::vector<CrashReportService::Report> &CrashReportService::Reports() {
    return S().reports;
}

void CrashReportService::Reset() {
    auto &s = S();
    // The sink goes first, because the assignment below forgets its handle.
    if (s.sink)
        Log::RemoveSink(s.sink);
    s = State{};
}

} // namespace host
