#pragma once
#include <string>
#include <vector>

namespace host {

// The local crash-report SDK: once started it turns every error line of the host log into a report stamped
// with the configured channel, version and user id, kept in memory (bounded) where a real SDK would queue
// it for upload. Nothing leaves the machine.
class CrashReportService {
public:
    struct Config {
        std::string channel;
        std::string version;
        std::string userId;
        double startDelaySeconds = 0;
    };
    struct Report {
        std::string message;
        std::string channel;
        std::string version;
        std::string userId;
    };

    // Takes effect at Start; a configuration after the start changes only the user id.
    static void Configure(const Config &config);
    // The application id is 10 lower-case hexadecimal characters; anything else leaves the SDK stopped.
    static bool Start(const std::string &appId);
    static bool Started();
    static void SetUserId(const std::string &userId);
    static const Config &Current();
    // Also what a caught exception reports.
    static void ReportError(const std::string &message);
    static const std::vector<Report> &Reports();
    // Stops the SDK and forgets everything (tests).
    static void Reset();
};

} // namespace host
