/*
 * Backs the shared test fixture: a sink sorts log lines into errors and the rest, and a world on a
 * manual clock runs with a scratch folder as its data path.
 */
#include "support/HostFixture.h"

#include "host/loop/Application.h"

#include <cstdlib>
#include <mutex>

namespace nurotest {

LogCapture::LogCapture() {
    // The lambda keeps this object's address, so the destructor has to remove the sink.
    sink_ = host::Log::AddSink([this](host::LogLevel level, std::string_view text) {
        (level == host::LogLevel::Error ? errors : infos).emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    host::Log::RemoveSink(sink_);
}

bool LogCapture::HasError(const std::string &part) const {
    for (auto &e : errors)
        if (e.find(part) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::HasInfo(const std::string &part) const {
    for (auto &e : infos)
        if (e.find(part) != std::string::npos)
            return true;
    return false;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuro-test-XXXXXX").string();
    char *made = mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

HostTest::HostTest() : world_(std::make_unique<host::World>(std::make_unique<host::ManualClock>())) {
    host::Application::SetDataPath(dataDir.Str());
    host::Application::ResetQuit();
}

HostTest::~HostTest() {
    // The world goes before the log and folder members, so whatever its teardown logs is still
    // captured.
    world_.reset();
}

} // namespace nurotest
