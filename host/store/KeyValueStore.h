#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

// The persistent string key-value store the game keeps its local save and markers in: one SQLite file
// ("store.db" in the data folder), WAL, every write its own committed statement, so a process killed at
// any moment keeps everything whose call returned. Values keep their kind; reading a value as another
// kind answers the default and logs an error. A file SQLite reports as damaged (not a database, malformed)
// is moved aside ("store.db.damaged-<unix time>"), never deleted, and a fresh store takes its place; one
// that cannot be opened for another reason (a full disk, an I/O error, another holder) is left where it is
// and the session keeps its store in memory.
class KeyValueStore {
public:
    enum class ValueKind { Text = 0, Int = 1, Float = 2 };

    // A store in memory until Open is called.
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore &) = delete;
    KeyValueStore &operator=(const KeyValueStore &) = delete;

    // The store the game uses. In memory until OpenDefault, so tests and tools never write into a
    // player's folder by accident.
    static KeyValueStore &Default();
    static void OpenDefault(const std::string &folder);

    // Opens (creating if needed) folder/store.db. False when the store fell back to memory.
    bool Open(const std::string &folder);
    void OpenInMemory();
    void Close();
    bool IsInMemory() const { return path_.empty(); }
    // The database file, empty when in memory.
    const std::string &Path() const { return path_; }

    // Writes return false (and log) only when SQLite refused them.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetInt64(std::string_view key, int64_t value);
    bool SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    int GetInt(std::string_view key, int defaultValue = 0);
    int64_t GetInt64(std::string_view key, int64_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);

    bool HasKey(std::string_view key);
    std::optional<ValueKind> KindOf(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Sorted by bytes.
    std::vector<std::string> Keys();
    // Every write is already committed; kept so callers written for hosts that batch have a place to call.
    void Save() {}

    // Groups the writes made while it lives into one commit, so a save of many keys is read back either
    // whole or not at all, even after the process is killed half way. Nested batches join the outer one;
    // a batch left without Commit (an exception) rolls its writes back.
    class Batch {
    public:
        explicit Batch(KeyValueStore &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        // False (logged) when SQLite refused the commit; the writes are then rolled back.
        bool Commit();

    private:
        KeyValueStore &store_;
        bool open_ = false;
    };

private:
    enum Statement { kSet, kGet, kHas, kDelete, kDeleteAll, kKeys, kStatementCount };

    bool OpenFile(const std::string &file, std::string &error, bool &damaged);
    bool Prepare(std::string &error);
    void MoveAside(const std::string &file);
    bool Write(std::string_view key, ValueKind kind, const void *text, size_t textSize, int64_t whole, double real);
    // Steps the read statement to the key's row; false when absent or on error.
    bool Find(std::string_view key, ValueKind wanted, const char *wantedName);
    void LogSqlError(std::string_view what, std::string_view key);

    bool BeginBatch();
    bool EndBatch(bool commit);

    sqlite3 *db_ = nullptr;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    sqlite3_stmt *statements_[kStatementCount] = {};
    std::string path_;
};

} // namespace host
