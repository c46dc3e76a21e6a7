/*
 * Checks that a failed write leaves the earlier file intact and that damaged files are moved aside
 * without replacing each other. The failure is real: a process limit on file size makes the write
 * stop part way.
 */
#include "host/store/DurableFile.h"

#include "support/HostFixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {
namespace fs = std::filesystem;

// A file-size limit stands in for a disk that fills up half way through a write.
class FullDisk {
public:
    // SIGXFSZ would end the process by default; with it ignored, the write past the limit fails
    // with an error instead. Only the soft limit is lowered, so the destructor may raise it again
    // without special rights.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(DurableFileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    nurotest::TempDir dir;
    std::string path = (dir.Path() / "account.json").string();
    std::string error;
    ASSERT_TRUE(host::WriteFileDurably(path, R"({"uid": "first"})", true, error)) << error;
    EXPECT_EQ(host::ReadWholeFile(path).value_or(""), R"({"uid": "first"})");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    {
        // Eight bytes is less than the new text, so the write cannot finish. The scope ends before
        // the files are checked, which lifts the limit again.
        FullDisk full(8);
        EXPECT_FALSE(host::WriteFileDurably(path, R"({"uid": "second, much longer than the disk"})", true, error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(host::ReadWholeFile(path).value_or(""), R"({"uid": "first"})");
    EXPECT_FALSE(fs::exists(path + ".part")) << "no temporary is left behind";
}

TEST(DurableFileTest, ADamagedFileIsMovedAsideUnderAFreeName) {
    nurotest::TempDir dir;
    std::string path = (dir.Path() / "x.json").string();
    std::ofstream(path) << "one";
    std::string first = host::MoveDamagedAside(path);
    // The first move freed the path, so a second file can be damaged under the same name straight
    // away.
    std::ofstream(path) << "two";
    std::string second = host::MoveDamagedAside(path);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(host::ReadWholeFile(first).value_or(""), "one");
    EXPECT_EQ(host::ReadWholeFile(second).value_or(""), "two");
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
