/*
 * Checks which data folder the environment selects, and that a lock on a folder keeps a second
 * process out. The first part swaps environment variables for a scope; the second forks a child
 * that tries the lock and answers through its exit code.
 */
#include "host/store/DataDir.h"

#include "support/HostFixture.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for the scope and puts the old value back.
class EnvVar {
public:
    EnvVar(const char *name, const char *value) : name_(name) {
        // Copied into a string, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive the object; the tests pass literals.
    const char *name_;
    // Without a value the variable was not set before, and the destructor removes it instead of
    // setting it to an empty string.
    std::optional<std::string> old_;
};

TEST(DataDir, FollowsXdgDataHomeElseHome) {
    EnvVar home("HOME", "/home/player");
    {
        EnvVar xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(host::DefaultDataDir(), "/data/xdg/nuro");
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(host::DefaultDataDir(), "/home/player/.local/share/nuro");
    }
    {
        // A relative or empty XDG_DATA_HOME is ignored, as the XDG rules say.
        EnvVar xdg("XDG_DATA_HOME", "relative/dir");
        EXPECT_EQ(host::DefaultDataDir(), "/home/player/.local/share/nuro");
        EnvVar empty("XDG_DATA_HOME", "");
        EXPECT_EQ(host::DefaultDataDir(), "/home/player/.local/share/nuro");
    }
}

} // namespace

namespace {

// Whether another process could take the folder's lock (a child, as a second game would be).
bool SecondGameGetsTheLock(const std::string &folder) {
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        bool got = host::DataDirLock::Acquire(folder, error);
        if (!got)
            std::fprintf(stderr, "child: %s\n", error.c_str());
        // _exit skips the exit handlers and buffered output copied from the parent. Ending the
        // child also gives up any lock it took.
        _exit(got ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that died from a signal counts as not having got the lock.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataDirLockTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    nurotest::TempDir first, other;
    std::string error;
    ASSERT_TRUE(host::DataDirLock::Acquire(first.Str(), error)) << error;
    EXPECT_TRUE(host::DataDirLock::Acquire(first.Str(), error)) << "the holder may ask again";
    EXPECT_FALSE(SecondGameGetsTheLock(first.Str()));
    EXPECT_TRUE(SecondGameGetsTheLock(other.Str())) << "another folder is free";
    host::DataDirLock::Release();
    EXPECT_TRUE(SecondGameGetsTheLock(first.Str()));
}

} // namespace
