#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class LogLevel { Info, Error };

// The host's two logs: errors (stderr and "error.log" in the data folder) and an ordinary log ("game.log").
// Tests add a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Opens the log files in the folder (created if needed); before this only stderr is written.
    static void OpenFiles(const std::string &folder);
    static void CloseFiles();
    // Ordinary lines go to stderr too when verbose.
    static void SetVerbose(bool verbose);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

} // namespace host
