/*
 * Keeps typed values under text keys in one SQLite table, through statements prepared once per
 * connection and reused by each call. Open tries the file in the folder, sets a damaged one aside
 * for a fresh one, and falls back to a store in memory, so callers can go on reading and writing
 * without a file. Each row carries its kind, and a getter answers its default when the kind or the
 * stored type does not match. Because the statements are shared, a call has to reset the one it
 * stepped before it returns. Batches nest by a depth count, and only the outermost one begins and
 * ends the SQL transaction.
 */
#include "host/store/KeyValueStore.h"

#include "host/log/Log.h"

#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>

namespace host {
namespace {
namespace fs = std::filesystem;

// Prepare compiles entry i into statements_[i], so the order here must agree with the indices
// kSet, kGet, kHas, kDelete, kDeleteAll and kKeys.
constexpr const char *kStatementSql[] = {
    "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)",
    "SELECT kind, value FROM kv WHERE key = ?1",
    "SELECT 1 FROM kv WHERE key = ?1",
    "DELETE FROM kv WHERE key = ?1",
    "DELETE FROM kv",
    "SELECT key FROM kv ORDER BY key",
};

// Indexed by the kind number stored in a row: 0 is text, 1 int, 2 float. Reordering would misname
// the kinds of existing rows.
constexpr const char *kKindNames[] = {"text", "int", "float"};

// SQLite reads a null pointer as NULL, not as an empty text.
const char *NonNull(std::string_view s) {
    return s.data() ? s.data() : "";
}

// Resets the statement however the call leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt *s) : s_(s) {}
    ~StatementUse() {
        if (s_)
            sqlite3_reset(s_);
    }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

private:
    sqlite3_stmt *s_;
};

// Runs SQL whose rows are not needed. On failure error gets the SQL and SQLite's message; on
// success error is left as it was, which EndBatch relies on.
bool Exec(sqlite3 *db, const char *sql, std::string &error) {
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}
} // namespace

// Starts in memory, so the store can be used before Open and without it.
KeyValueStore::KeyValueStore() {
    OpenInMemory();
}

KeyValueStore::~KeyValueStore() {
    Close();
}

KeyValueStore &KeyValueStore::Default() {
    static KeyValueStore store;
    return store;
}

void KeyValueStore::OpenDefault(const std::string &folder) {
    Default().Open(folder);
}

// Brings the store back to having no connection; it can be called repeatedly, since finalizing a
// null statement does nothing. Statements go first, because sqlite3_close_v2 keeps a connection
// alive until its last statement is finalized. A transaction still open is rolled back with the
// connection.
void KeyValueStore::Close() {
    for (auto &s : statements_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
    batchDepth_ = 0;
    path_.clear();
}

bool KeyValueStore::Prepare(std::string &error) {
    // The value column has no declared type, so SQLite keeps each value in the type it was bound
    // with; Find compares that type with the row's kind.
    if (!Exec(db_,
              "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
              "WITHOUT ROWID",
              error))
        return false;
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK) {
            error = std::string(kStatementSql[i]) + ": " + sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool KeyValueStore::OpenFile(const std::string &file, std::string &error, bool &damaged) {
    damaged = false;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Common exit for each failed step: decides whether the file counts as damaged, fills error if
    // the step did not, and closes. The message has to be read before Close, as it belongs to the
    // connection.
    auto fail = [&](int code) {
        // Only what SQLite calls damage moves the file aside: a store someone else holds, a full disk or an
        // I/O error says nothing about the file, which is left where it is for when space is back.
        int primary = code & 0xFF;
        // Something that is no file at all (a folder in its place) is no store either.
        std::error_code ec;
        bool notAFile = fs::exists(file, ec) && !fs::is_regular_file(file, ec);
        damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || notAFile;
        if (error.empty())
            error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        Close();
        return false;
    };
    // A failed open usually still hands back a connection, which holds the message and has to be
    // closed; fail does both.
    if (rc != SQLITE_OK)
        return fail(rc);
    // From here codes carry detail in their upper bits, which is why fail masks them:
    // SQLITE_IOERR_READ is 266, and 266 & 0xFF gives 10, SQLITE_IOERR.
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    // A file that is not a database opens fine and fails at its first read, here.
    if (!Exec(db_, "PRAGMA journal_mode=WAL", error))
        return fail(sqlite3_errcode(db_));
    if (!Exec(db_, "PRAGMA synchronous=NORMAL", error))
        return fail(sqlite3_errcode(db_));
    sqlite3_stmt *check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    if (rc != SQLITE_ROW) {
        error = std::string("PRAGMA quick_check: ") + sqlite3_errmsg(db_);
        // This statement is not in statements_, so Close would not finalize it.
        sqlite3_finalize(check);
        // A check that ends without a row gave no verdict and counts as damage; other codes are
        // judged by fail.
        return fail(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    }
    const unsigned char *verdict = sqlite3_column_text(check, 0);
    // Copied, because the text belongs to the statement and goes away with sqlite3_finalize.
    std::string result = verdict ? reinterpret_cast<const char *>(verdict) : "";
    sqlite3_finalize(check);
    if (result != "ok") {
        // The report can run to a hundred lines; the first few say enough.
        std::string brief;
        int lines = 0;
        for (char c : result) {
            // Stops at the third line break, so "a\nb\nc\nd" becomes "a; b; c".
            if (c == '\n' && ++lines == 3)
                break;
            brief += c == '\n' ? std::string("; ") : std::string(1, c);
        }
        error = "quick_check: " + brief;
        return fail(SQLITE_CORRUPT);
    }
    if (!Prepare(error))
        return fail(sqlite3_errcode(db_));
    return true;
}

// The last resort. If even this fails the statements stay null, and reads then give defaults while
// writes return false.
void KeyValueStore::OpenInMemory() {
    Close();
    std::string error;
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !Prepare(error)) {
        Log::Error("KeyValueStore: cannot even open a store in memory: " + (error.empty() ? "out of memory" : error));
        Close();
    }
}

// Renames the store together with its side files and never deletes it. A failure is only logged;
// Open finds out by looking whether the file is still there.
void KeyValueStore::MoveAside(const std::string &file) {
    std::string base = file + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    std::error_code ec;
    // The name must be free for all three files, so that no earlier set is overwritten or mixed
    // with this one.
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec) || fs::exists(target + "-shm", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("KeyValueStore: could not move the damaged store " + file + " aside: " + ec.message());
        return;
    }
    Log::Error("KeyValueStore: moved the damaged store " + file + " aside to " + target);
    // The write-ahead log belongs to the database it was written for. It follows under the
    // matching name, so the moved store keeps its latest changes and the fresh one does not meet a
    // foreign log.
    for (const char *suffix : {"-wal", "-shm"}) {
        if (!fs::exists(file + suffix, ec))
            continue;
        fs::rename(file + suffix, target + suffix, ec);
        if (ec)
            Log::Error("KeyValueStore: could not move " + file + suffix + " aside: " + ec.message());
    }
}

// Returns true only when values go to a file, be it the existing one or a fresh one. On false the
// store still works, in memory. Whatever was open before is closed first, so values held only in
// memory are dropped.
bool KeyValueStore::Open(const std::string &folder) {
    Close();
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string file = (fs::path(folder) / "store.db").string();
    std::string error;
    bool damaged = false;
    if (!ec && OpenFile(file, error, damaged)) {
        path_ = file;
        Log::Info("KeyValueStore: opened " + file);
        return true;
    }
    if (ec) {
        Log::Error("KeyValueStore: cannot create the data folder " + folder + ": " + ec.message());
    } else {
        Log::Error("KeyValueStore: cannot use the store " + file + ": " + error);
        if (!damaged)
            Log::Error("KeyValueStore: the store " + file + " is not damaged (" + error +
                       "); it is left as it is and used again at the next start");
        if (damaged && fs::exists(file, ec)) {
            MoveAside(file);
            // Still there means the move failed; opening again would only meet the same damaged
            // file.
            if (!fs::exists(file, ec)) {
                // fail keeps a message that is already set, so the old one would hide the new
                // cause.
                error.clear();
                if (OpenFile(file, error, damaged)) {
                    path_ = file;
                    Log::Error("KeyValueStore: started a fresh store in " + file);
                    return true;
                }
                Log::Error("KeyValueStore: cannot open a fresh store " + file + " either: " + error);
            }
        }
    }
    Log::Error("KeyValueStore: keeping the store in memory; nothing will be saved this session");
    OpenInMemory();
    return false;
}

void KeyValueStore::LogSqlError(std::string_view what, std::string_view key) {
    Log::Error("KeyValueStore: " + std::string(what) + " of key '" + std::string(key) +
               "' failed: " + (db_ ? sqlite3_errmsg(db_) : "no store") + (path_.empty() ? "" : " (" + path_ + ")"));
}

// The one path for all setters. The kind picks which of text, whole and real is bound, and the
// others are ignored. An existing key is replaced along with its kind, so a key may change from
// int to text.
bool KeyValueStore::Write(std::string_view key, ValueKind kind, const void *text, size_t textSize, int64_t whole,
                          double real) {
    sqlite3_stmt *s = statements_[kSet];
    if (!s)
        return false;
    StatementUse use(s);
    // SQLITE_STATIC means SQLite keeps the pointer without copying. The bytes need to last only
    // through the step below, since each later use binds its key again before stepping.
    sqlite3_bind_text(s, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, static_cast<int>(kind));
    if (kind == ValueKind::Text)
        sqlite3_bind_text(s, 3, static_cast<const char *>(text), static_cast<int>(textSize), SQLITE_STATIC);
    else if (kind == ValueKind::Int)
        sqlite3_bind_int64(s, 3, whole);
    else
        sqlite3_bind_double(s, 3, real);
    if (sqlite3_step(s) != SQLITE_DONE) {
        LogSqlError("writing", key);
        return false;
    }
    return true;
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // An empty view may have a null pointer. Bound as NULL, it would be read back as a damaged
    // text instead of "".
    return Write(key, ValueKind::Text, NonNull(value), value.size(), 0, 0);
}
bool KeyValueStore::SetInt(std::string_view key, int value) {
    return Write(key, ValueKind::Int, nullptr, 0, value, 0);
}
bool KeyValueStore::SetInt64(std::string_view key, int64_t value) {
    return Write(key, ValueKind::Int, nullptr, 0, value, 0);
}
bool KeyValueStore::SetFloat(std::string_view key, float value) {
    // Widening to double loses nothing, so the cast in GetFloat gives the same float back. SQLite
    // stores NaN as NULL.
    return Write(key, ValueKind::Float, nullptr, 0, 0, value);
}

// Steps the shared kGet statement to the row of the key and checks its kind and type. True leaves
// the statement on that row for the caller to read column 1 and then reset; after false the caller
// resets too. A missing key is silent, while a mismatch is logged.
bool KeyValueStore::Find(std::string_view key, ValueKind wanted, const char *wantedName) {
    sqlite3_stmt *s = statements_[kGet];
    if (!s)
        return false;
    // Parameters can be bound only on a statement that has been reset.
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW) {
        LogSqlError("reading", key);
        return false;
    }
    int kind = sqlite3_column_int(s, 0);
    if (kind != static_cast<int>(wanted)) {
        std::string held = kind >= 0 && kind <= 2 ? kKindNames[kind] : "an unknown kind " + std::to_string(kind);
        Log::Error("KeyValueStore: key '" + std::string(key) + "' holds " + held + ", read as " + wantedName +
                   "; answering the default");
        return false;
    }
    int type = sqlite3_column_type(s, 1);
    // NaN floats come back as NULL; anything else off-type is a damaged row.
    bool fits = (wanted == ValueKind::Text && type == SQLITE_TEXT) ||
                (wanted == ValueKind::Int && type == SQLITE_INTEGER) ||
                (wanted == ValueKind::Float && (type == SQLITE_FLOAT || type == SQLITE_NULL));
    if (!fits) {
        Log::Error("KeyValueStore: key '" + std::string(key) + "' holds a damaged " + wantedName +
                   " value; answering the default");
        return false;
    }
    return true;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (!Find(key, ValueKind::Text, "text")) {
        if (statements_[kGet])
            sqlite3_reset(statements_[kGet]);
        return std::string(defaultValue);
    }
    sqlite3_stmt *s = statements_[kGet];
    const unsigned char *text = sqlite3_column_text(s, 1);
    // The length comes from SQLite, so a text with zero bytes inside is kept whole. The copy has
    // to be made before the reset, which ends the life of the column's memory.
    std::string value(text ? reinterpret_cast<const char *>(text) : "", sqlite3_column_bytes(s, 1));
    sqlite3_reset(s);
    return value;
}

int64_t KeyValueStore::GetInt64(std::string_view key, int64_t defaultValue) {
    sqlite3_stmt *s = statements_[kGet];
    // The column is read only if Find left a row to read; with no statement Find is false and the
    // default is used.
    int64_t value = Find(key, ValueKind::Int, "int") ? sqlite3_column_int64(s, 1) : defaultValue;
    if (s)
        sqlite3_reset(s);
    return value;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    sqlite3_stmt *s = statements_[kGet];
    if (!Find(key, ValueKind::Int, "int")) {
        if (s)
            sqlite3_reset(s);
        return defaultValue;
    }
    int64_t value = sqlite3_column_int64(s, 1);
    sqlite3_reset(s);
    // SetInt64 stores the same kind as SetInt, so a larger number can turn up here: 3000000000 is
    // above 2147483647 and gives the default rather than a wrapped value.
    if (value < INT_MIN || value > INT_MAX) {
        Log::Error("KeyValueStore: key '" + std::string(key) + "' holds " + std::to_string(value) +
                   ", beyond a 32-bit int; answering the default");
        return defaultValue;
    }
    return static_cast<int>(value);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    sqlite3_stmt *s = statements_[kGet];
    if (!Find(key, ValueKind::Float, "float")) {
        if (s)
            sqlite3_reset(s);
        return defaultValue;
    }
    // NULL is how a stored NaN comes back; sqlite3_column_double would turn it into 0.
    float value = sqlite3_column_type(s, 1) == SQLITE_NULL ? NAN : static_cast<float>(sqlite3_column_double(s, 1));
    sqlite3_reset(s);
    return value;
}

// Looks only for the row, whatever its kind, so true does not promise that a given getter will
// find its type. A failed lookup is logged and answers false.
bool KeyValueStore::HasKey(std::string_view key) {
    sqlite3_stmt *s = statements_[kHas];
    if (!s)
        return false;
    StatementUse use(s);
    sqlite3_bind_text(s, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        LogSqlError("looking up", key);
    return rc == SQLITE_ROW;
}

// Tells the kind without logging a mismatch, unlike the getters. Empty for a missing key, a failed
// read or a kind number outside 0 to 2; the value itself is not checked.
std::optional<KeyValueStore::ValueKind> KeyValueStore::KindOf(std::string_view key) {
    sqlite3_stmt *s = statements_[kGet];
    if (!s)
        return std::nullopt;
    StatementUse use(s);
    sqlite3_bind_text(s, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            LogSqlError("looking up", key);
        return std::nullopt;
    }
    int kind = sqlite3_column_int(s, 0);
    if (kind < 0 || kind > 2)
        return std::nullopt;
    return static_cast<ValueKind>(kind);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt *s = statements_[kDelete];
    if (!s)
        return;
    StatementUse use(s);
    sqlite3_bind_text(s, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it is no error.
    if (sqlite3_step(s) != SQLITE_DONE)
        LogSqlError("deleting", key);
}

void KeyValueStore::DeleteAll() {
    sqlite3_stmt *s = statements_[kDeleteAll];
    if (!s)
        return;
    StatementUse use(s);
    if (sqlite3_step(s) != SQLITE_DONE)
        LogSqlError("deleting all", "*");
}

std::vector<std::string> KeyValueStore::Keys() {
    std::vector<std::string> keys;
    sqlite3_stmt *s = statements_[kKeys];
    if (!s)
        return keys;
    StatementUse use(s);
    int rc;
    // The code is kept to tell the end of the list from a failure; after a failure the keys read
    // so far are still returned.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const unsigned char *text = sqlite3_column_text(s, 0);
        keys.emplace_back(text ? reinterpret_cast<const char *>(text) : "", sqlite3_column_bytes(s, 0));
    }
    if (rc != SQLITE_DONE)
        LogSqlError("listing", "*");
    return keys;
}

} // namespace host

namespace host {

// Each true needs one EndBatch. Inner calls only raise the depth; false leaves nothing to end.
bool KeyValueStore::BeginBatch() {
    if (!db_)
        return false;
    if (batchDepth_++ > 0)
        return true;
    batchFailed_ = false;
    std::string error;
    // IMMEDIATE takes the write lock at once, so a store busy elsewhere is refused here and not at
    // the first write inside the batch.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) {
        Log::Error("KeyValueStore: " + error);
        batchDepth_ = 0;
        return false;
    }
    return true;
}

// Closes one level and saves only at the outermost. With two levels open, an inner EndBatch(false)
// marks the batch failed and lowers the depth to 1; the outer EndBatch(true) then reaches 0, rolls
// everything back and returns false. True from an inner level means only that nothing has failed
// yet.
bool KeyValueStore::EndBatch(bool commit) {
    if (!db_ || batchDepth_ <= 0)
        return false;
    if (!commit)
        batchFailed_ = true;
    if (--batchDepth_ > 0)
        return !batchFailed_;
    std::string error;
    if (!batchFailed_ && Exec(db_, "COMMIT", error))
        return true;
    // Empty when the batch was given up on purpose; only a failed COMMIT is logged.
    if (!error.empty())
        Log::Error("KeyValueStore: " + error);
    Exec(db_, "ROLLBACK", error);
    return false;
}

KeyValueStore::Batch::Batch(KeyValueStore &store) : store_(store) {
    open_ = store_.BeginBatch();
}

// A batch left without Commit, by an early return or an exception, is rolled back, and enclosing
// batches with it.
KeyValueStore::Batch::~Batch() {
    if (open_)
        store_.EndBatch(false);
}

bool KeyValueStore::Batch::Commit() {
    if (!open_)
        return false;
    // Cleared before the call, so the destructor does not end a second level even when the commit
    // fails.
    open_ = false;
    return store_.EndBatch(true);
}

} // namespace host
