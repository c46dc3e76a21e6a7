#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

struct MailRecord {
    std::string mailid, name, desc, minversion, beforetime;
    int dropid = 0;
};

struct ActivityRecord {
    std::string imgServer; // empty: this server's "images/" folder
    std::string dropid, startdate, enddate, imgPath, note;
    bool beforeFirstCharge = false;
};

struct RankEntry {
    std::string gid;
    int64_t score = 0;
    std::string status;
};

struct OrderRecord {
    std::string cpId, gid, orderId, extra;
    int64_t paidAt = 0;
    // When the game was first told the order is paid; 0 while it never was.
    int64_t deliveredAt = 0;
};

// An account of the stand-in channel: only a digest of its secret is kept.
struct ChannelAccount {
    std::string uid, userName, secretSha256;
};

enum class GiftOutcome { Granted, Unknown, AlreadyReceived, NotEligible };

// Everything the local game server keeps, in one SQLite file (WAL) that only its owner may read. Every
// statement binds its values and every write is committed before the reply that acknowledges it.
class Store {
public:
    explicit Store(const std::string &path);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;
    bool IsOpen() const { return db != nullptr; }

    // Accounts and profiles.
    bool AccountExists(const std::string &gid);
    // Creates the account with the server-owned values every new profile starts with; false when it existed.
    bool CreateAccount(const std::string &gid, int64_t now);
    std::optional<std::string> GetValue(const std::string &gid, const std::string &key);
    std::vector<std::pair<std::string, std::string>> GetAllValues(const std::string &gid);
    void SetValue(const std::string &gid, const std::string &key, const std::string &value);
    // Logs a diamond balance with its change reasons; a repeat of the last row is logged once.
    void LogDiamond(const std::string &gid, const std::string &value, const std::string &reason, int64_t now);

    // Sessions: one ticket per account; a new login replaces the old one. Only the ticket's SHA-256 is kept,
    // so the file never holds a ticket a reader could log in with.
    std::string OpenSession(const std::string &gid, int64_t now);
    // Whether the ticket is the account's current one; nothing when the account has no session.
    std::optional<bool> IsSessionTicket(const std::string &gid, const std::string &ticket);

    // Mail: owner is an account id, or "{channel}@0" for the channel's shared mail.
    void AddMail(const std::string &owner, const MailRecord &mail);
    std::vector<MailRecord> Mails(const std::string &owner);
    void AddActivity(const std::string &channel, const ActivityRecord &activity);
    std::vector<ActivityRecord> Activities(const std::string &channel);

    // Leaderboards: the realtime one is read from the profiles' best scores; last week's is a snapshot.
    std::vector<RankEntry> RealtimeTop(int count);
    std::vector<RankEntry> LastWeekTop(int count);
    void RotateWeek(int count);
    int64_t CountScoresAbove(int64_t score, const std::string &exceptGid);
    int64_t CountScoresBelow(int64_t score, const std::string &exceptGid);
    int64_t CountScores(const std::string &exceptGid);

    void AddGift(const std::string &code, int diamond, const std::string &channel, int64_t expires);
    GiftOutcome Redeem(const std::string &code, const std::string &gid, const std::string &channel, int64_t now,
                       int &diamond);

    void AddInvite(const std::string &code);
    // 1 accepted (and now used by gid), -9 unknown, -10 used by someone else.
    int UseInvite(const std::string &code, const std::string &gid);

    void RecordPaidOrder(const OrderRecord &order);
    std::optional<OrderRecord> PaidOrderByCpId(const std::string &cpId);
    std::optional<OrderRecord> PaidOrderByOrderId(const std::string &orderId);
    // Marks the order as handed to the game; the first time stays.
    void MarkOrderDelivered(const std::string &cpId, int64_t now);

    // The stand-in channel's own accounts; false when the uid is taken.
    bool CreateChannelAccount(const ChannelAccount &account, int64_t now);
    std::optional<ChannelAccount> FindChannelAccount(const std::string &uid);

    // Small named records: "notice:{ch}", "config:{ch}", "version", "maintenance".
    std::optional<std::string> GetMeta(const std::string &name);
    void SetMeta(const std::string &name, const std::string &value);

    // Login tokens of the stand-in channel are good for one login: false when the nonce was used before.
    // Remembered until a while after the token expires.
    bool UseLoginToken(const std::string &nonce, int64_t expires, int64_t now);
    bool IsLoginTokenUsed(const std::string &nonce);

    // The client event log keeps the newest records: an account's beyond perAccountBytes are dropped, oldest
    // first, then anybody's beyond totalBytes.
    struct LogBounds {
        int64_t perAccountBytes, totalBytes;
    };
    void AppendClientLog(int64_t now, const std::string &gid, const std::string &data, const LogBounds &bounds);
    // The records in the order they came, of one account or of all.
    std::vector<std::string> ClientLog(const std::optional<std::string> &gid = std::nullopt);

private:
    void Exec(const char *sql);
    void DropClearTickets();
    void AddDeliveredColumn();
    void AddClientLogOwner();
    sqlite3 *db = nullptr;
};

} // namespace devserver
