/*
 * Keeps the server's accounts, sessions, mail, rankings, codes, orders and logs in one SQLite
 * file. Opening it narrows the file's mode, creates missing tables and brings older tables up to
 * date; if that fails the handle stays null, so IsOpen must be checked before other calls. Each
 * query then prepares a statement, binds its values in order and steps through the rows, while SQL
 * errors surface as std::runtime_error. Writes that belong together run in an explicit
 * transaction, and the others commit one by one. Several methods let a primary key decide who came
 * first and read the answer from the changed-row count.
 */
#include "tools/devserver/lib/Store.h"

#include "host/codec/Sha256.h"
#include "host/log/Log.h"
#include "tools/devserver/lib/ServerCrypto.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace devserver {
namespace {

// One prepared statement with bound values; finalised when it goes out of scope.
class Statement {
public:
    // A failed prepare throws before the object exists, so the destructor does not run. SQLite
    // compiles just the first statement of the text, which is why the many-statement schema goes
    // through Exec instead.
    Statement(sqlite3 *db, const char *sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("devserver store: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    // SQLite numbers parameters from 1, and index counts up with each call, so binds must follow
    // the order of the question marks. SQLITE_TRANSIENT makes SQLite copy the text, which lets
    // callers pass temporaries such as a fresh hash.
    Statement &Bind(const std::string &text) {
        sqlite3_bind_text(stmt, ++index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement &Bind(int64_t value) {
        sqlite3_bind_int64(stmt, ++index, value);
        return *this;
    }
    // True means a row is ready to read, false that the statement has finished. Anything else
    // throws, including a lock still held when the busy timeout runs out.
    bool Step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            throw std::runtime_error(std::string("devserver store: ") + sqlite3_errmsg(db));
        }
        return false;
    }
    // Steps to the end, which is when a write outside a transaction is committed. Nothing resets
    // the statement afterwards, so loops that write several rows build a new one for each.
    void Run() {
        while (Step()) {
        }
    }
    // Columns count from 0, unlike parameters. NULL reads as an empty string, and the text is
    // copied because SQLite's pointer lasts only until the next step.
    std::string Text(int column) {
        auto p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return p ? std::string(p, sqlite3_column_bytes(stmt, column)) : std::string();
    }
    int64_t Int(int column) { return sqlite3_column_int64(stmt, column); }

private:
    sqlite3 *db;
    sqlite3_stmt *stmt = nullptr;
    int index = 0;
};

// IF NOT EXISTS leaves an existing table as it is, so a column added here reaches new files only;
// older files need a step like AddDeliveredColumn. The client log's gid and size columns are not
// listed because AddClientLogOwner adds them to new and old files alike.
const char *kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(gid TEXT PRIMARY KEY, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS profile(gid TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(gid, key));
CREATE TABLE IF NOT EXISTS sessions(gid TEXT PRIMARY KEY, ticket_sha256 TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS diamond_log(id INTEGER PRIMARY KEY, gid TEXT, value TEXT, reason TEXT, at INTEGER);
CREATE TABLE IF NOT EXISTS mails(id INTEGER PRIMARY KEY, owner TEXT NOT NULL, mailid TEXT NOT NULL, name TEXT NOT NULL,
  descr TEXT NOT NULL, dropid INTEGER NOT NULL, minversion TEXT NOT NULL, beforetime TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS activities(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, img_server TEXT NOT NULL,
  dropid TEXT NOT NULL, startdate TEXT NOT NULL, enddate TEXT NOT NULL, img_path TEXT NOT NULL, note TEXT NOT NULL,
  before_first_charge INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS lastweek(rank INTEGER PRIMARY KEY, gid TEXT NOT NULL, score INTEGER NOT NULL,
  status TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS gifts(code TEXT PRIMARY KEY, diamond INTEGER NOT NULL, channel TEXT NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS redemptions(code TEXT NOT NULL, gid TEXT NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY(code, gid));
CREATE TABLE IF NOT EXISTS invites(code TEXT PRIMARY KEY, used_by TEXT);
CREATE TABLE IF NOT EXISTS orders(cp_id TEXT PRIMARY KEY, gid TEXT NOT NULL, order_id TEXT NOT NULL,
  extra TEXT NOT NULL, paid_at INTEGER NOT NULL, delivered_at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS channel_accounts(uid TEXT PRIMARY KEY, user_name TEXT NOT NULL,
  secret_sha256 TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS client_log(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS used_login_tokens(nonce TEXT PRIMARY KEY, expires INTEGER NOT NULL);
)";

// The values a new profile starts with; the server owns maillist and replenishment, so it seeds them itself.
const std::pair<const char *, const char *> kSeeds[] = {
    {"timeonline", "[]"},      {"replenishment", "0"}, {"vipexpire", "-1"},
    {"weeklyvipexpire", "-1"}, {"vippick", "-1"},      {"weeklyvippick", "-1"},
};

// Profile values are text, and as text "9" would sort above "10". The cast compares them as
// numbers and turns text without a leading number into 0. A query using it must name the profile
// table p.
const char *kScore = "CAST(p.value AS INTEGER)";

// The file holds every player's profile and sessions: only its owner may read it. SQLite gives its -wal and
// -shm files the mode of the database file.
void MakeOwnerOnly(const std::string &path) {
    // Creating the file here, before SQLite does, means it never exists with a wider mode. The
    // fchmod below narrows a file that was already there.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return; // sqlite3_open reports why
    }
    if (fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        host::Log::Error("devserver: cannot make " + path + " private");
    }
    close(fd);
    // These may be left from an earlier run; when they do not exist, chmod fails and that is
    // ignored.
    for (const char *suffix : {"-wal", "-shm"}) {
        chmod((path + suffix).c_str(), S_IRUSR | S_IWUSR);
    }
}

} // namespace

Store::Store(const std::string &path) {
    std::error_code ec;
    std::filesystem::path p(path);
    // Only a parent directory made here is narrowed to its owner; one that already existed keeps
    // its mode. Errors are not reported at this point, since opening the file fails next and logs
    // the reason.
    if (p.has_parent_path() && !std::filesystem::exists(p.parent_path(), ec)) {
        std::filesystem::create_directories(p.parent_path(), ec);
        std::filesystem::permissions(p.parent_path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    }
    MakeOwnerOnly(path);
    // SQLite normally hands back a handle even when opening fails, which is why the message can be
    // read from it and it must still be closed.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        host::Log::Error("devserver: cannot open " + path + ": " + sqlite3_errmsg(db));
        sqlite3_close(db);
        db = nullptr;
        return;
    }
    // Waits up to 5000 milliseconds for another connection's lock before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 5000);
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // This must come before the schema, which then recreates the dropped sessions table with
        // its digest column. The two column steps must come after it, because they alter tables
        // the schema makes sure exist.
        DropClearTickets();
        Exec(kSchema);
        AddDeliveredColumn();
        AddClientLogOwner();
    } catch (const std::exception &e) {
        host::Log::Error(std::string("devserver: ") + path + ": " + e.what());
        sqlite3_close(db);
        db = nullptr;
    }
}

Store::~Store() {
    // Closing a null handle does nothing, so a store that failed to open is destroyed normally.
    sqlite3_close(db);
}

void Store::DropClearTickets() {
    // A new file has no sessions table, so the query returns no row and nothing is dropped. The
    // temporary statement is finalised at the end of this line; left open, it would keep the table
    // locked against the DROP below.
    bool clear = Statement(db, "SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'ticket'").Step();
    if (!clear) {
        return;
    }
    // Older files kept live tickets as they are. Those sessions end (their players log in again), and the
    // freed pages are zeroed and the log emptied so no ticket stays readable on disk.
    host::Log::Info("devserver: dropping the sessions stored with clear tickets; players log in again");
    Exec("PRAGMA secure_delete=ON");
    Exec("DROP TABLE sessions");
    Exec("PRAGMA secure_delete=OFF");
    Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

void Store::AddDeliveredColumn() {
    // Files from before orders were marked as delivered.
    if (!Statement(db, "SELECT 1 FROM pragma_table_info('orders') WHERE name = 'delivered_at'").Step()) {
        // SQLite demands a default for a NOT NULL column added to an existing table; 0 marks every
        // earlier order as not yet delivered.
        Exec("ALTER TABLE orders ADD COLUMN delivered_at INTEGER NOT NULL DEFAULT 0");
    }
}

void Store::AddClientLogOwner() {
    // Files from before the client log was kept per account: their records belong to nobody and go first.
    if (!Statement(db, "SELECT 1 FROM pragma_table_info('client_log') WHERE name = 'gid'").Step()) {
        Exec("ALTER TABLE client_log ADD COLUMN gid TEXT NOT NULL DEFAULT ''");
        Exec("ALTER TABLE client_log ADD COLUMN size INTEGER NOT NULL DEFAULT 0");
        // The cast makes length() count bytes, not characters: "é" counts as 2. That matches the
        // data.size() stored by AppendClientLog, so old and new records weigh the same against the
        // bounds.
        Exec("UPDATE client_log SET size = length(CAST(data AS BLOB))");
    }
    // Kept out of the schema because the gid column may not exist until the step above has run.
    Exec("CREATE INDEX IF NOT EXISTS client_log_by_gid ON client_log(gid, id)");
}

// Runs every statement in the text but binds nothing, so pass fixed SQL only and use Statement for
// values. The message is copied before SQLite's buffer is freed.
void Store::Exec(const char *sql) {
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

bool Store::AccountExists(const std::string &gid) {
    Statement s(db, "SELECT 1 FROM accounts WHERE gid = ?");
    return s.Bind(gid).Step();
}

// The account row and its seed values are committed together, so no account appears without them.
// BEGIN IMMEDIATE takes the write lock at the start instead of at the first insert.
bool Store::CreateAccount(const std::string &gid, int64_t now) {
    Exec("BEGIN IMMEDIATE");
    try {
        Statement insert(db, "INSERT OR IGNORE INTO accounts(gid, created) VALUES(?, ?)");
        insert.Bind(gid).Bind(now).Run();
        // Zero means the insert was ignored because the gid exists, and its profile is then left
        // alone. This has to be read before the seed inserts, which overwrite the count.
        bool created = sqlite3_changes(db) > 0;
        if (created) {
            for (auto [key, value] : kSeeds) {
                Statement seed(db, "INSERT OR IGNORE INTO profile(gid, key, value) VALUES(?, ?, ?)");
                seed.Bind(gid).Bind(std::string(key)).Bind(std::string(value)).Run();
            }
        }
        Exec("COMMIT");
        return created;
    } catch (...) {
        // The statements were declared inside the try block, so they are already finalised when
        // the rollback runs.
        Exec("ROLLBACK");
        throw;
    }
}

// An absent key gives nothing, which callers can tell apart from a stored empty string.
std::optional<std::string> Store::GetValue(const std::string &gid, const std::string &key) {
    Statement s(db, "SELECT value FROM profile WHERE gid = ? AND key = ?");
    if (s.Bind(gid).Bind(key).Step()) {
        return s.Text(0);
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Store::GetAllValues(const std::string &gid) {
    Statement s(db, "SELECT key, value FROM profile WHERE gid = ? ORDER BY key");
    s.Bind(gid);
    std::vector<std::pair<std::string, std::string>> out;
    while (s.Step()) {
        out.emplace_back(s.Text(0), s.Text(1));
    }
    return out;
}

void Store::SetValue(const std::string &gid, const std::string &key, const std::string &value) {
    Statement s(db, "INSERT INTO profile(gid, key, value) VALUES(?, ?, ?) "
                    "ON CONFLICT(gid, key) DO UPDATE SET value = excluded.value");
    s.Bind(gid).Bind(key).Bind(value).Run();
}

void Store::LogDiamond(const std::string &gid, const std::string &value, const std::string &reason, int64_t now) {
    // The client's link resends a write whose answer it lost, word for word, and so does the profile with a
    // write the link gave up on: the same balance with the same reasons right after itself is that repeat.
    // (A fresh write next to it all but never repeats both: an unchanged balance is not uploaded on its own.)
    if (!reason.empty()) {
        // Only the account's newest row is compared: "100" for "buy" sent twice is logged once,
        // but sent again after a "90" it makes a new row. A write with an empty reason skips this
        // test and is logged each time.
        Statement last(db, "SELECT value, reason FROM diamond_log WHERE gid = ? ORDER BY id DESC LIMIT 1");
        if (last.Bind(gid).Step() && last.Text(0) == value && last.Text(1) == reason) {
            return;
        }
    }
    Statement s(db, "INSERT INTO diamond_log(gid, value, reason, at) VALUES(?, ?, ?, ?)");
    s.Bind(gid).Bind(value).Bind(reason).Bind(now).Run();
}

// Returns the clear ticket, 32 hex characters, which cannot be read back later. If the random
// source fails, the exception leaves before the write and the previous session stays valid.
std::string Store::OpenSession(const std::string &gid, int64_t now) {
    std::string ticket = ServerCrypto::RandomHex(16);
    Statement s(db, "INSERT INTO sessions(gid, ticket_sha256, created) VALUES(?, ?, ?) ON CONFLICT(gid) DO UPDATE "
                    "SET ticket_sha256 = excluded.ticket_sha256, created = excluded.created");
    s.Bind(gid).Bind(host::Sha256::Hex(ticket)).Bind(now).Run();
    return ticket;
}

// There are three answers: true, false for a wrong or replaced ticket, and nothing without a
// session. Callers must look inside the optional, because one that holds false still tests as
// true.
std::optional<bool> Store::IsSessionTicket(const std::string &gid, const std::string &ticket) {
    Statement s(db, "SELECT ticket_sha256 FROM sessions WHERE gid = ?");
    if (s.Bind(gid).Step()) {
        return ServerCrypto::SameText(s.Text(0), host::Sha256::Hex(ticket));
    }
    return std::nullopt;
}

void Store::AddMail(const std::string &owner, const MailRecord &mail) {
    Statement s(db, "INSERT INTO mails(owner, mailid, name, descr, dropid, minversion, beforetime) "
                    "VALUES(?, ?, ?, ?, ?, ?, ?)");
    s.Bind(owner).Bind(mail.mailid).Bind(mail.name).Bind(mail.desc).Bind(int64_t{mail.dropid}).Bind(mail.minversion);
    s.Bind(mail.beforetime).Run();
}

// Returns the owner's mail in the order it was added, or an empty list. The column numbers below
// follow the SELECT list, so the two must change together.
std::vector<MailRecord> Store::Mails(const std::string &owner) {
    Statement s(db,
                "SELECT mailid, name, descr, dropid, minversion, beforetime FROM mails WHERE owner = ? ORDER BY id");
    s.Bind(owner);
    std::vector<MailRecord> out;
    while (s.Step()) {
        MailRecord m;
        m.mailid = s.Text(0);
        m.name = s.Text(1);
        m.desc = s.Text(2);
        m.dropid = static_cast<int>(s.Int(3));
        m.minversion = s.Text(4);
        m.beforetime = s.Text(5);
        out.push_back(m);
    }
    return out;
}

void Store::AddActivity(const std::string &channel, const ActivityRecord &a) {
    Statement s(db, "INSERT INTO activities(channel, img_server, dropid, startdate, enddate, img_path, note, "
                    "before_first_charge) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    s.Bind(channel).Bind(a.imgServer).Bind(a.dropid).Bind(a.startdate).Bind(a.enddate).Bind(a.imgPath).Bind(a.note);
    // SQLite has no boolean type; the flag is stored as 1 or 0, and Activities reads any non-zero
    // value as true.
    s.Bind(int64_t{a.beforeFirstCharge ? 1 : 0}).Run();
}

std::vector<ActivityRecord> Store::Activities(const std::string &channel) {
    Statement s(db, "SELECT img_server, dropid, startdate, enddate, img_path, note, before_first_charge "
                    "FROM activities WHERE channel = ? ORDER BY id");
    s.Bind(channel);
    std::vector<ActivityRecord> out;
    while (s.Step()) {
        ActivityRecord a;
        a.imgServer = s.Text(0);
        a.dropid = s.Text(1);
        a.startdate = s.Text(2);
        a.enddate = s.Text(3);
        a.imgPath = s.Text(4);
        a.note = s.Text(5);
        a.beforeFirstCharge = s.Int(6) != 0;
        out.push_back(a);
    }
    return out;
}

// Joins the profile table to itself, taking the score from one row and the status from another.
// The left join keeps players without a status and gives them an empty one. Scores of 0 or less
// are left out, equal scores are ordered by gid so the ranking is stable, and a negative count
// means no limit to SQLite.
std::vector<RankEntry> Store::RealtimeTop(int count) {
    std::string sql = std::string("SELECT p.gid, ") + kScore +
                      ", COALESCE(st.value, '') FROM profile p LEFT JOIN profile st ON st.gid = p.gid AND "
                      "st.key = 'status' WHERE p.key = 'score' AND " +
                      kScore + " > 0 ORDER BY " + kScore + " DESC, p.gid LIMIT ?";
    Statement s(db, sql.c_str());
    s.Bind(int64_t{count});
    std::vector<RankEntry> out;
    while (s.Step()) {
        out.push_back({s.Text(0), s.Int(1), s.Text(2)});
    }
    return out;
}

std::vector<RankEntry> Store::LastWeekTop(int count) {
    Statement s(db, "SELECT gid, score, status FROM lastweek ORDER BY rank LIMIT ?");
    s.Bind(int64_t{count});
    std::vector<RankEntry> out;
    while (s.Step()) {
        out.push_back({s.Text(0), s.Int(1), s.Text(2)});
    }
    return out;
}

// Replaces last week's table with the current top players, ranked from 1. The delete and the
// inserts share a transaction, so a reader on another connection sees either the old week or the
// new one, not a half-filled table. Profile scores are not reset here, and with no positive score
// the table ends up empty.
void Store::RotateWeek(int count) {
    auto top = RealtimeTop(count);
    Exec("BEGIN IMMEDIATE");
    try {
        Exec("DELETE FROM lastweek");
        int rank = 1;
        for (const RankEntry &e : top) {
            Statement s(db, "INSERT INTO lastweek(rank, gid, score, status) VALUES(?, ?, ?, ?)");
            s.Bind(int64_t{rank++}).Bind(e.gid).Bind(e.score).Bind(e.status).Run();
        }
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
}

// Counts the other players with a strictly higher score. With others at 0, 50 and 80 and a score
// of 80, this gives 0, CountScoresBelow gives 1 and CountScores gives 2: the tie at 80 is neither
// above nor below, and the 0 is not counted.
int64_t Store::CountScoresAbove(int64_t score, const std::string &exceptGid) {
    std::string sql =
        std::string("SELECT COUNT(*) FROM profile p WHERE p.key = 'score' AND p.gid <> ? AND ") + kScore + " > ?";
    Statement s(db, sql.c_str());
    // COUNT(*) yields one row even when nothing matches, so the result of Step needs no check.
    s.Bind(exceptGid).Bind(score).Step();
    return s.Int(0);
}

int64_t Store::CountScoresBelow(int64_t score, const std::string &exceptGid) {
    std::string sql = std::string("SELECT COUNT(*) FROM profile p WHERE p.key = 'score' AND p.gid <> ? AND ") + kScore +
                      " > 0 AND " + kScore + " < ?";
    Statement s(db, sql.c_str());
    s.Bind(exceptGid).Bind(score).Step();
    return s.Int(0);
}

int64_t Store::CountScores(const std::string &exceptGid) {
    std::string sql =
        std::string("SELECT COUNT(*) FROM profile p WHERE p.key = 'score' AND p.gid <> ? AND ") + kScore + " > 0";
    Statement s(db, sql.c_str());
    s.Bind(exceptGid).Step();
    return s.Int(0);
}

// Adding a code again replaces its terms but leaves the redemptions, so accounts that already took
// it still cannot take it twice.
void Store::AddGift(const std::string &code, int diamond, const std::string &channel, int64_t expires) {
    Statement s(db, "INSERT INTO gifts(code, diamond, channel, expires) VALUES(?, ?, ?, ?) ON CONFLICT(code) DO "
                    "UPDATE SET diamond = excluded.diamond, channel = excluded.channel, expires = excluded.expires");
    s.Bind(code).Bind(int64_t{diamond}).Bind(channel).Bind(expires).Run();
}

// Records the redemption but credits nothing; that is left to the caller, and only on Granted. The
// diamond amount is filled in as soon as the code is found, so it is also set for NotEligible and
// AlreadyReceived, and is untouched for Unknown.
GiftOutcome Store::Redeem(const std::string &code, const std::string &gid, const std::string &channel, int64_t now,
                          int &diamond) {
    Statement gift(db, "SELECT diamond, channel, expires FROM gifts WHERE code = ?");
    if (!gift.Bind(code).Step()) {
        return GiftOutcome::Unknown;
    }
    diamond = static_cast<int>(gift.Int(0));
    std::string onlyChannel = gift.Text(1);
    int64_t expires = gift.Int(2);
    // An empty channel admits every channel, and an expiry of 0 or less never runs out. The expiry
    // moment itself is too late: with 1000, a request at 999 passes and one at 1000 does not.
    if ((!onlyChannel.empty() && onlyChannel != channel) || (expires > 0 && now >= expires)) {
        return GiftOutcome::NotEligible;
    }
    // The primary key on code and gid makes this insert both the check and the record. A second
    // try is ignored and changes no row, so two requests at once cannot both be granted.
    Statement take(db, "INSERT OR IGNORE INTO redemptions(code, gid, at) VALUES(?, ?, ?)");
    take.Bind(code).Bind(gid).Bind(now).Run();
    return sqlite3_changes(db) > 0 ? GiftOutcome::Granted : GiftOutcome::AlreadyReceived;
}

// A code that exists is ignored, so adding it again does not free an invite already used.
void Store::AddInvite(const std::string &code) {
    Statement s(db, "INSERT OR IGNORE INTO invites(code, used_by) VALUES(?, NULL)");
    s.Bind(code).Run();
}

int Store::UseInvite(const std::string &code, const std::string &gid) {
    Statement s(db, "SELECT COALESCE(used_by, '') FROM invites WHERE code = ?");
    if (!s.Bind(code).Step()) {
        return -9;
    }
    std::string usedBy = s.Text(0);
    // The account that used the code passes again and gets 1, so repeating the request does no
    // harm.
    if (!usedBy.empty() && usedBy != gid) {
        return -10;
    }
    Statement take(db, "UPDATE invites SET used_by = ? WHERE code = ?");
    take.Bind(gid).Bind(code).Run();
    return 1;
}

// The first record of a cp_id stays, and a repeated notice changes nothing. The deliveredAt in the
// argument is not written; a new row starts at 0 through the column default.
void Store::RecordPaidOrder(const OrderRecord &o) {
    Statement s(db, "INSERT INTO orders(cp_id, gid, order_id, extra, paid_at) VALUES(?, ?, ?, ?, ?) "
                    "ON CONFLICT(cp_id) DO NOTHING");
    s.Bind(o.cpId).Bind(o.gid).Bind(o.orderId).Bind(o.extra).Bind(o.paidAt).Run();
}

std::optional<OrderRecord> Store::PaidOrderByCpId(const std::string &cpId) {
    Statement s(db, "SELECT cp_id, gid, order_id, extra, paid_at, delivered_at FROM orders WHERE cp_id = ?");
    if (s.Bind(cpId).Step()) {
        // The fields are filled by position, so the SELECT list must keep the order of
        // OrderRecord's members. The same holds in PaidOrderByOrderId.
        return OrderRecord{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)};
    }
    return std::nullopt;
}

std::optional<OrderRecord> Store::PaidOrderByOrderId(const std::string &orderId) {
    Statement s(db, "SELECT cp_id, gid, order_id, extra, paid_at, delivered_at FROM orders WHERE order_id = ?");
    if (s.Bind(orderId).Step()) {
        return OrderRecord{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)};
    }
    return std::nullopt;
}

void Store::MarkOrderDelivered(const std::string &cpId, int64_t now) {
    // The test for 0 preserves the first delivery time. A repeat or an unknown cp_id matches no
    // row and passes silently.
    Statement s(db, "UPDATE orders SET delivered_at = ? WHERE cp_id = ? AND delivered_at = 0");
    s.Bind(now).Bind(cpId).Run();
}

// A taken uid changes no row and returns false, leaving the existing account's name and secret
// digest as they were.
bool Store::CreateChannelAccount(const ChannelAccount &a, int64_t now) {
    Statement s(db, "INSERT INTO channel_accounts(uid, user_name, secret_sha256, created) VALUES(?, ?, ?, ?) "
                    "ON CONFLICT(uid) DO NOTHING");
    s.Bind(a.uid).Bind(a.userName).Bind(a.secretSha256).Bind(now).Run();
    return sqlite3_changes(db) > 0;
}

std::optional<ChannelAccount> Store::FindChannelAccount(const std::string &uid) {
    Statement s(db, "SELECT uid, user_name, secret_sha256 FROM channel_accounts WHERE uid = ?");
    if (s.Bind(uid).Step()) {
        return ChannelAccount{s.Text(0), s.Text(1), s.Text(2)};
    }
    return std::nullopt;
}

std::optional<std::string> Store::GetMeta(const std::string &name) {
    Statement s(db, "SELECT value FROM meta WHERE name = ?");
    if (s.Bind(name).Step()) {
        return s.Text(0);
    }
    return std::nullopt;
}

void Store::SetMeta(const std::string &name, const std::string &value) {
    Statement s(db,
                "INSERT INTO meta(name, value) VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET value = excluded.value");
    s.Bind(name).Bind(value).Run();
}

// Claims the nonce for one login. The purge leaves a margin of 3600: a token that expires at 10000
// is forgotten once now passes 13600. Whether this token has itself expired is not tested here.
bool Store::UseLoginToken(const std::string &nonce, int64_t expires, int64_t now) {
    // A used token is remembered only while it could still be presented; the clock may step back a little.
    Statement(db, "DELETE FROM used_login_tokens WHERE expires < ?").Bind(now - 3600).Run();
    // The nonce is the primary key, so checking and claiming are one statement, and only the first
    // caller sees a changed row.
    Statement s(db, "INSERT INTO used_login_tokens(nonce, expires) VALUES(?, ?) ON CONFLICT(nonce) DO NOTHING");
    s.Bind(nonce).Bind(expires).Run();
    return sqlite3_changes(db) == 1;
}

// Only looks and claims nothing. Another login may take the nonce right after, so the result of
// UseLoginToken is the one that decides.
bool Store::IsLoginTokenUsed(const std::string &nonce) {
    return Statement(db, "SELECT 1 FROM used_login_tokens WHERE nonce = ?").Bind(nonce).Step();
}

// Adds the record and trims the log in one transaction. Each row's running sum covers itself and
// everything newer: with a bound of 100 and sizes 50, 40 and 30 from oldest to newest, the sums
// are 120, 70 and 30, so the oldest goes. A record larger than the bound by itself is removed
// along with all the older ones.
void Store::AppendClientLog(int64_t now, const std::string &gid, const std::string &data, const LogBounds &bounds) {
    Exec("BEGIN IMMEDIATE");
    try {
        Statement(db, "INSERT INTO client_log(at, data, gid, size) VALUES(?, ?, ?, ?)")
            .Bind(now)
            .Bind(data)
            .Bind(gid)
            .Bind(static_cast<int64_t>(data.size()))
            .Run();
        // Oldest first: the account's own records, then anybody's once the whole log is over its bound.
        Statement(db, "DELETE FROM client_log WHERE id IN (SELECT id FROM (SELECT id, SUM(size) OVER (ORDER BY id "
                      "DESC) AS newer FROM client_log WHERE gid = ?) WHERE newer > ?)")
            .Bind(gid)
            .Bind(bounds.perAccountBytes)
            .Run();
        // SUM over no rows is NULL, which COALESCE turns into 0; the trim above may have emptied
        // the log. Checking the total first avoids ranking the whole log on every append.
        Statement total(db, "SELECT COALESCE(SUM(size), 0) FROM client_log");
        total.Step();
        if (total.Int(0) > bounds.totalBytes) {
            Statement(db, "DELETE FROM client_log WHERE id IN (SELECT id FROM (SELECT id, SUM(size) OVER (ORDER BY "
                          "id DESC) AS newer FROM client_log) WHERE newer > ?)")
                .Bind(bounds.totalBytes)
                .Run();
        }
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
}

std::vector<std::string> Store::ClientLog(const std::optional<std::string> &gid) {
    // Only the first query has a parameter, so this choice and the bind below must test the same
    // condition.
    Statement s(db, gid ? "SELECT data FROM client_log WHERE gid = ? ORDER BY id"
                        : "SELECT data FROM client_log ORDER BY id");
    if (gid) {
        s.Bind(*gid);
    }
    std::vector<std::string> out;
    while (s.Step()) {
        out.push_back(s.Text(0));
    }
    return out;
}

} // namespace devserver
