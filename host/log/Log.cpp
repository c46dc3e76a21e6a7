/*
 * Writes stamped log lines to stderr and the open files, then passes the plain text to the
 * registered sinks. Info and Error both go through Write, and one mutex guards the files, the
 * verbose flag and the sink list they share.
 */
#include "host/log/Log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

namespace host {
namespace {
struct LogState {
    std::mutex mutex;
    FILE *errorFile = nullptr;
    FILE *infoFile = nullptr;
    bool verbose = false;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};

LogState &State() {
    static LogState state;
    return state;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The stamp has a fixed width of 19 characters, which fits with its terminating zero.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

void Write(LogLevel level, std::string_view text) {
    auto &s = State();
    std::map<int, Log::Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        std::string line = Stamp() + (level == LogLevel::Error ? " [error] " : " [info] ");
        line.append(text);
        line.push_back('\n');
        if (level == LogLevel::Error || s.verbose) {
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
        FILE *f = level == LogLevel::Error ? s.errorFile : s.infoFile;
        if (f) {
            std::fwrite(line.data(), 1, line.size(), f);
            // Flushed after each line, so what was logged is not left in the buffer if the process
            // dies.
            std::fflush(f);
        }
        if (level == LogLevel::Error && s.infoFile) {
            // The ordinary log reads as the whole story, errors included.
            std::fwrite(line.data(), 1, line.size(), s.infoFile);
            std::fflush(s.infoFile);
        }
        // Sinks are called on a copy, after the lock is released, so a sink may itself log or add
        // and remove sinks without a deadlock. A sink removed meanwhile by another thread can
        // still get this one line.
        sinks = s.sinks;
    }
    for (auto &[id, sink] : sinks)
        sink(level, text);
}
} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::OpenFiles(const std::string &folder) {
    // Must come before the lock below, because CloseFiles takes the same non-recursive mutex.
    CloseFiles();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto &s = State();
    std::lock_guard lock(s.mutex);
    // Appends to earlier logs. If a file cannot be opened its pointer is null and Write skips it.
    s.errorFile = std::fopen((std::filesystem::path(folder) / "error.log").c_str(), "a");
    s.infoFile = std::fopen((std::filesystem::path(folder) / "game.log").c_str(), "a");
}

void Log::CloseFiles() {
    auto &s = State();
    std::lock_guard lock(s.mutex);
    if (s.errorFile)
        std::fclose(s.errorFile);
    if (s.infoFile)
        std::fclose(s.infoFile);
    s.errorFile = s.infoFile = nullptr;
}

void Log::SetVerbose(bool verbose) {
    auto &s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
}

int Log::AddSink(Sink sink) {
    auto &s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not reused, so removing an old id cannot hit a newer sink.
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto &s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

} // namespace host
