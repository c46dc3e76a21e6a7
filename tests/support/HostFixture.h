#pragma once
#include "host/log/Log.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nurotest {

// Collects what was logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    bool HasError(const std::string &part) const;
    bool HasInfo(const std::string &part) const;
    bool Contains(const std::string &part) const { return HasError(part) || HasInfo(part); }
    void Clear() {
        errors.clear();
        infos.clear();
    }

private:
    int sink_;
};

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path &Path() const { return path_; }
    std::string Str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The shared fixture: a fresh world on a manual clock, a temporary data folder and a log capture.
class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    host::World &World() { return *world_; }
    host::ManualClock &Clock() { return *world_->GetManualClock(); }
    void Step(double dt = 1.0 / 60.0) { world_->StepFrame(dt); }
    void StepFrames(int n, double dt = 1.0 / 60.0) { world_->StepFrames(n, dt); }
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) { world_->StepSeconds(seconds, dt); }

    TempDir dataDir;
    LogCapture log;

private:
    std::unique_ptr<host::World> world_;
};

} // namespace nurotest
