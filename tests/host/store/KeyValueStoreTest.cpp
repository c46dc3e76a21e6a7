/*
 * Exercises the SQLite-backed store through real files in a temporary folder: write, close, open
 * again and compare. Other tests break the file, fill the disk, kill a writing process or give an
 * unusable folder, then check whether the store recovered on disk or fell back to memory. The
 * captured log is part of the contract, since tests look for an error when something went wrong
 * and for none when nothing did.
 */
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using host::KeyValueStore;

namespace {

// Binary and unformatted, so bytes compare exactly. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path &p, const std::string &bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Finds the files the store moved aside, by the start of their name. Sorted because a directory
// iterator gives no fixed order.
std::vector<fs::path> DamagedFiles(const fs::path &folder) {
    std::vector<fs::path> found;
    for (auto &entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("store.db.damaged-", 0) == 0)
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    nurotest::TempDir dir;
    nurotest::LogCapture log;
};

TEST_F(KeyValueStoreTest, EveryCommittedKeySurvivesAReopen) {
    // The lengths are given because both strings hold a zero byte, where the plain constructor
    // would stop. The quotes and SQL text in the key must be stored as data, not run.
    const std::string oddKey = std::string("quote' \"; DROP TABLE kv; --\0nul", 31);
    const std::string binaryValue = std::string("a\0b\xff", 4);
    {
        // The store is closed at the end of this scope, so the one opened next has to read
        // everything from disk.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.Str()));
        EXPECT_EQ(store.Path(), (dir.Path() / "store.db").string());
        store.SetString("name", "玩家一号");
        store.SetString("empty", "");
        store.SetString(oddKey, binaryValue);
        store.SetInt("level", -42);
        store.SetInt64("ticks", 638448111301230000);
        store.SetFloat("volume", 0.35f);
        // SQLite turns a NaN bound as a REAL into NULL, so this value shows whether a float
        // survives storage. It is checked with isnan, as NaN does not equal itself.
        store.SetFloat("nan", NAN);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        store.SetInt("level", 43); // overwrite keeps one row
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Str()));
    EXPECT_EQ(store.GetString("name"), "玩家一号");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string is a value, so the default is not used.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString(oddKey), binaryValue);
    EXPECT_EQ(store.GetInt("level"), 43);
    EXPECT_EQ(store.GetInt64("ticks"), 638448111301230000);
    EXPECT_EQ(store.GetFloat("volume"), 0.35f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("gone", "fallback"), "fallback");
    // Keys come back sorted, whatever order they were written in.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"empty", "level", "name", "nan", oddKey, "ticks", "volume"}));
    EXPECT_TRUE(log.errors.empty());

    store.DeleteAll();
    store.Close();
    ASSERT_TRUE(store.Open(dir.Str()));
    EXPECT_TRUE(store.Keys().empty());
}

// Each read of the wrong kind must give the caller's default and log exactly one error with the
// key in quotes.
TEST_F(KeyValueStoreTest, ReadingAnotherKindAnswersTheDefaultAndSaysSo) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Str()));
    store.SetString("text", "12");
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    // Too large for an int. Cutting it to 32 bits would give 0, so getting the default 3 back
    // shows that the range is checked.
    store.SetInt64("big", int64_t(1) << 40);

    struct Case {
        const char *key;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"text", [&] { return store.GetInt("text", 7) == 7; }},
        {"text", [&] { return store.GetFloat("text", 1.5f) == 1.5f; }},
        {"int", [&] { return store.GetString("int", "d") == "d"; }},
        {"int", [&] { return store.GetFloat("int", 1.5f) == 1.5f; }},
        {"float", [&] { return store.GetInt("float", 9) == 9; }},
        {"float", [&] { return store.GetString("float", "d") == "d"; }},
        {"big", [&] { return store.GetInt("big", 3) == 3; }},
    };
    for (const Case &c : cases) {
        log.Clear();
        EXPECT_TRUE(c.readsDefault()) << c.key;
        ASSERT_EQ(log.errors.size(), 1u) << c.key;
        EXPECT_NE(log.errors[0].find(std::string("'") + c.key + "'"), std::string::npos) << log.errors[0];
    }
    // The value itself is untouched by a wrong read.
    EXPECT_EQ(store.GetString("text"), "12");
    EXPECT_EQ(store.GetInt64("big"), int64_t(1) << 40);
    // Widening is allowed: an int can be read as a 64-bit value without an error.
    EXPECT_EQ(store.GetInt64("int"), 5);
    EXPECT_EQ(store.KindOf("float"), KeyValueStore::ValueKind::Float);
    EXPECT_EQ(store.KindOf("missing"), std::nullopt);
}

// The child writes keys and sends each index through a pipe after its write returned. The parent
// kills it mid-run, then expects every reported key in the file.
TEST_F(KeyValueStoreTest, KilledWriterLosesNothingWhoseWriteReturned) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        KeyValueStore store;
        if (!store.Open(dir.Str()))
            _exit(2);
        // The count is far above the 300 the parent waits for, so the child should still be
        // writing when it is killed. The value can be worked out from the index: key250 holds 50
        // letters v followed by 250.
        for (int i = 0; i < 1'000'000; ++i) {
            std::string key = "key" + std::to_string(i);
            if (!store.SetString(key, std::string(i % 200, 'v') + std::to_string(i)))
                _exit(3);
            // Reported only once the write has returned.
            if (write(fds[1], &i, sizeof i) != sizeof i)
                _exit(4);
        }
        _exit(0);
    }
    // The parent must close its copy of the write end, or the reads after the kill would wait
    // forever instead of seeing the end of the pipe.
    close(fds[1]);
    int last = -1;
    int value;
    while (last < 300 && read(fds[0], &value, sizeof value) == sizeof value)
        last = value;
    kill(child, SIGKILL);
    // Whatever the child reported before it died still counts.
    while (read(fds[0], &value, sizeof value) == sizeof value)
        last = value;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A normal exit means the child failed by itself; its code tells whether opening (2), storing
    // (3) or reporting (4) went wrong.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed, status " << status;
    ASSERT_GE(last, 300);

    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Str()));
    // Stops at the last reported index. The key after it may or may not have been stored when the
    // kill came, and either is fine.
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store.GetString("key" + std::to_string(i)), std::string(i % 200, 'v') + std::to_string(i)) << i;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    const fs::path file = dir.Path() / "store.db";
    struct Case {
        const char *name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             std::string garbage;
             // A fixed pattern, so each run damages the file alike: byte 0 is 0, byte 1 is 7919 %
             // 251 = 138.
             for (int i = 0; i < 8192; ++i)
                 garbage.push_back(static_cast<char>((i * 7919) % 251));
             WriteFile(file, garbage);
         }},
        {"stomped pages",
         [&] {
             {
                 // Closed by its scope before the file is read, so the rows are in the main file.
                 // The 2000 rows make it longer than the 16384 bytes needed below.
                 KeyValueStore store;
                 ASSERT_TRUE(store.Open(dir.Str()));
                 for (int i = 0; i < 2000; ++i)
                     store.SetString(std::to_string(i) + "k", std::string(50, 'x'));
             }
             std::string bytes = ReadFile(file);
             ASSERT_GT(bytes.size(), 4u * 4096);
             // Overwrites bytes 4096 to 16383 and leaves the start alone, so the file still has a
             // valid SQLite header and the damage lies behind it.
             for (size_t i = 4096; i < 4u * 4096; ++i)
                 bytes[i] = static_cast<char>(0xA5);
             WriteFile(file, bytes);
         }},
        {"a folder in its place", [&] { fs::create_directory(file); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes what the previous case moved aside, so that one damaged file is the right
        // count each time.
        for (auto &entry : fs::directory_iterator(dir.Path()))
            fs::remove_all(entry.path());
        c.damage();
        // Stays empty for the folder case, which has no bytes to compare.
        std::string before = fs::is_regular_file(file) ? ReadFile(file) : std::string();
        // Cleared after the damage, as one case opens a store of its own to prepare it.
        log.Clear();

        KeyValueStore store;
        EXPECT_TRUE(store.Open(dir.Str()));
        EXPECT_FALSE(store.IsInMemory());
        EXPECT_TRUE(log.HasError(file.string())) << "the error names the file";
        auto damaged = DamagedFiles(dir.Path());
        ASSERT_EQ(damaged.size(), 1u);
        if (!before.empty()) {
            EXPECT_EQ(ReadFile(damaged[0]), before) << "the damaged file is kept as it was";
        }

        EXPECT_TRUE(store.Keys().empty());
        store.SetInt("fresh", 1);
        store.Close();
        ASSERT_TRUE(store.Open(dir.Str()));
        EXPECT_EQ(store.GetInt("fresh"), 1);
    }
}

// A healthy store whose -wal and -shm are gone (a clean exit) on a full disk: SQLite cannot make them, which
// is no damage. The store stays where it is, the session keeps its store in memory and says so, and once
// space is back the store opens with everything in it.
TEST_F(KeyValueStoreTest, AFullDiskIsNoDamage) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.Str()));
        store.SetString("progress", "stage 12");
    }
    // The test depends on this: with a -wal file still there, the limit would not stop SQLite from
    // creating one.
    ASSERT_FALSE(fs::exists(dir.Path() / "store.db-wal"));
    std::string before = ReadFile(dir.Path() / "store.db");
    {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = old;
        // With a limit of zero no regular file can grow, so even the first byte of a new file
        // fails.
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
        KeyValueStore store;
        bool opened = store.Open(dir.Str());
        // Lifted before the expectations, so that their own output is not held back if it goes to
        // a file.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(opened);
        EXPECT_TRUE(store.IsInMemory());
        EXPECT_TRUE(log.HasError("not damaged"));
    }
    EXPECT_TRUE(DamagedFiles(dir.Path()).empty()) << "nothing was moved aside";
    EXPECT_EQ(ReadFile(dir.Path() / "store.db"), before);
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Str()));
    EXPECT_EQ(store.GetString("progress"), "stage 12");
}

TEST_F(KeyValueStoreTest, SecondDamageInTheSameSecondDoesNotOverwriteTheFirst) {
    const fs::path file = dir.Path() / "store.db";
    for (int round = 0; round < 2; ++round) {
        // The round number is the 23rd character, inside the 24 compared below, so the set keeps
        // two entries only if both files survived.
        WriteFile(file, "not a database, round " + std::to_string(round) + std::string(4096, '#'));
        KeyValueStore store;
        EXPECT_TRUE(store.Open(dir.Str()));
    }
    auto damaged = DamagedFiles(dir.Path());
    ASSERT_EQ(damaged.size(), 2u);
    std::set<std::string> contents;
    for (auto &p : damaged)
        contents.insert(ReadFile(p).substr(0, 24));
    EXPECT_EQ(contents.size(), 2u);
}

TEST_F(KeyValueStoreTest, UnusableFolderFallsBackToMemory) {
    // A plain file stands where a folder is needed. Unlike missing permissions, this also stops a
    // process running as root.
    WriteFile(dir.Path() / "plainfile", "x");
    KeyValueStore store;
    EXPECT_FALSE(store.Open((dir.Path() / "plainfile" / "data").string()));
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_TRUE(log.HasError("memory"));
    // Open returned false, yet the store still takes and returns values for the session.
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
}

TEST_F(KeyValueStoreTest, DefaultStoreStaysInMemoryUntilOpened) {
    KeyValueStore &store = KeyValueStore::Default();
    // Default() is shared by the whole process, so this holds only if nothing has opened it
    // earlier.
    ASSERT_TRUE(store.IsInMemory());
    store.SetString("before", "1");
    KeyValueStore::OpenDefault((dir.Path() / "nested" / "data").string());
    EXPECT_EQ(store.Path(), (dir.Path() / "nested" / "data" / "store.db").string());
    // Values set while in memory are not carried into the file.
    EXPECT_FALSE(store.HasKey("before"));
    store.SetString("after", "2");
    // Lets go of the file before the temporary folder is removed, and leaves the shared store in
    // memory as it was found.
    store.OpenInMemory();
    EXPECT_TRUE(store.IsInMemory());

    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open((dir.Path() / "nested" / "data").string()));
    EXPECT_EQ(reopened.GetString("after"), "2");
}

} // namespace
