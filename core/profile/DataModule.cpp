/*
 * Keeps the player's profile as a table of texts and brings local changes to the server. A setter
 * changes the table, marks the key and journals the value on the device; a routine then sends the
 * marked keys about once a second, and the answer either clears the journal row or marks the key
 * again. The next login lays what is left in the journal over the downloaded values. Diamond
 * changes also carry a list of reasons, which travels with the balance. The game-facing getters
 * and setters below are thin layers over this table, with their own defaults and notices.
 */
#include "core/profile/DataModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/config/ConfigModule.h"
#include "core/time/DeviceClock.h"
#include "core/tools/Tools.h"
#include "host/log/Log.h"
#include "host/loop/Time.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/economy/EverydayCountData.h"
#include "tables/rows/texts/Configuration.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

namespace NuroGame {
namespace {

using json = nlohmann::json;

// The cast to unsigned char is needed because isspace is undefined for negative char values, which
// UTF-8 bytes can be. A text of blanks alone gives an empty string.
std::string Trim(const std::string &text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

template <class I> bool ParseInteger(const std::string &text, I &out) {
    std::string t = Trim(text);
    const char *first = t.data();
    const char *last = t.data() + t.size();
    if (first != last && *first == '+')
        ++first;
    if (first == last || (*first == '+'))
        return false;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // Without the pointer test "12x" would pass as 12, since from_chars stops quietly at the first
    // character it cannot use.
    return ec == std::errc() && ptr == last;
}

// Sums wrap as the runtime's unchecked integers do; a balance pushed past the range is the caller's bug,
// not undefined behaviour here.
int WrapAdd(int a, int b) {
    // Unsigned arithmetic wraps by definition where signed overflow is undefined: 2147483647 plus
    // 1 gives -2147483648.
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The empty argument list lives on this stack frame, so a listener must not keep the pointer after
// the broadcast returns.
void Notify(NoticeID id) {
    Args empty;
    NoticeUI::Broadcast(id, &empty);
}

// The hero every player owns from the start.
int FirstHero() {
    // The hero comes from configuration row 2; a missing row gives 0.
    auto row = Configuration::GetData(2);
    return row ? row->FirstHero.Value() : 0;
}

// Hands one key to the server link. False when the link refused it at once (no account logged in; it logs
// "Have Not Login") and will never answer; true when the request is on its way.
bool SendToServer(const std::string &key, const std::string &value, const std::string &reason,
                  ServerModule::Callback done) {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return false;
    // Taken before the call, so the result describes the login state under which the request was
    // handed over.
    bool loggedIn = !server->Gid.empty();
    server->SetValue(key, value, reason, std::move(done));
    return loggedIn;
}

// The account the server link is logged in as; empty before the login.
std::string LoggedInGid() {
    ServerModule *server = ServerModule::Instance();
    return server ? server->Gid : std::string();
}

// The journal of values the server has not acknowledged: one store row a key, under the account's name, so a
// value written in the same committed step as a local record (a stage's pass, a paid order's removal) comes
// back together with it after a kill, and goes to the server at the next login.
constexpr const char *JournalPrefix = "unsent|";
// Set behind "diamond", this keeps the reasons in a row apart from the balance. RestoreUnsent has
// to recognise the name before it treats a row as an ordinary key.
constexpr const char *ReasonsSuffix = "#reasons";

// Account 77 and key gold give the row "unsent|77|gold". The closing bar matters for the prefix
// search: without it account 7 would also match the rows of account 77.
std::string JournalAccountPrefix(const std::string &gid) {
    return JournalPrefix + gid + "|";
}

} // namespace

std::string DataParseText(const std::string &key, const std::string &text, const char *type) {
    return "DataModule: key " + key + " holds \"" + text + "\", not " + type;
}

// Throws instead of falling back to 0, so a damaged balance cannot pass for an empty one; callers
// that can go on without the value catch DataParseError.
int32_t ParseInt32(const std::string &key, const std::string &text) {
    int32_t value = 0;
    if (!ParseInteger(text, value))
        throw DataParseError(DataParseText(key, text, "an integer"));
    return value;
}

int64_t ParseInt64(const std::string &key, const std::string &text) {
    int64_t value = 0;
    if (!ParseInteger(text, value))
        throw DataParseError(DataParseText(key, text, "a long integer"));
    return value;
}

// Letter case and surrounding blanks do not matter, so "True" and " false " are read. Numbers are
// refused, which means a flag stored as "1" has to be read as an integer.
bool ParseBool(const std::string &key, const std::string &text) {
    std::string t = Trim(text);
    for (char &c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true")
        return true;
    if (t == "false")
        return false;
    throw DataParseError(DataParseText(key, text, "True or False"));
}

// The text must be consumed to its end, as for integers. from_chars ignores the locale, so the
// decimal mark is a point on every device; a leading plus sign is refused here.
float ParseFloat(const std::string &key, const std::string &text) {
    std::string t = Trim(text);
    float value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
        throw DataParseError(DataParseText(key, text, "a number"));
    return value;
}

DataModule *DataModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<DataModule>() : nullptr;
}

// Forgets marks, values and running uploads. The serial counter is left alone, so a late answer to
// a request made before the reset cannot match an upload started after it.
void DataModule::Init() {
    dirty = false;
    mask.clear();
    valuestring.clear();
    diamond_reasonlist.clear();
    inflight.clear();
    unconfirmed.reset();
}

// The handle is kept so that OnDisable can stop this very routine; enabling again starts a new one
// with a fresh one-second delay.
void DataModule::OnEnable() {
    pushRoutine = StartRoutine(InvokeCall(1.0f, 1.0f, [this] { UpdateNormalData(); }));
}

void DataModule::OnDisable() {
    StopRoutine(pushRoutine);
    pushRoutine = 0;
}

// Sends at once when the game goes to the background, because the system may end the process there
// before the next timed pass.
void DataModule::OnApplicationPause(bool paused) {
    if (paused)
        UpdateNormalData();
}

void DataModule::OnApplicationQuit() {
    UpdateNormalData();
}

// Index 0 is a real index and gets its digit: crystal with 0 gives "crystal0", with 3 "crystal3",
// and a negative index gives plain "crystal".
std::string DataModule::ComposeKey(DataKey key, int index) {
    std::string name(DataKeyName(key));
    if (index >= 0)
        name += std::to_string(index);
    return name;
}

std::string DataModule::ComposeKey(DataKey key, const std::string &id) {
    return std::string(DataKeyName(key)) + id;
}

bool DataModule::IsInited(DataKey key, int index) const {
    return IsInited(ComposeKey(key, index));
}

// The pointer leads into the table and tells a missing key (null) from an empty text. Use it
// before the table is written again.
const std::string *DataModule::Find(const std::string &storedKey) const {
    auto it = valuestring.find(storedKey);
    return it == valuestring.end() ? nullptr : &it->second;
}

std::string DataModule::ReadText(const std::string &storedKey) const {
    const std::string *text = Find(storedKey);
    return text ? *text : std::string();
}

// Swaps each bar for a colon, so the result holds no bar and keeps its length: "a|b" becomes
// "a:b".
std::string DataModule::ListText(const std::string &text) {
    std::string out = text;
    for (char &c : out) {
        if (c == '|')
            c = ':';
    }
    return out;
}

bool DataModule::IsMarked(const std::string &storedKey) const {
    auto it = mask.find(storedKey);
    return it != mask.end() && it->second;
}

void DataModule::Mark(const std::string &key) {
    mask[key] = true;
    dirty = true;
}

// An equal value ends here without a mark, a journal row or an upload, so setting the same value
// repeatedly costs no traffic. A key that is not in the table yet is stored even when its value is
// empty.
void DataModule::SetValueStr(const std::string &key, const std::string &value) {
    auto it = valuestring.find(key);
    if (it != valuestring.end() && it->second == value)
        return;
    valuestring[key] = value;
    Mark(key);
    Journal(key, value);
}

std::string DataModule::ReplyText(const nlohmann::json &reply) {
    // The reply is the server's: only its result and a short detail go to the log, never a whole dump.
    std::string text = "result ";
    // A reply that is no object has no members to search, so both lookups then end at end(). A
    // reply with result 3 and detail "busy" reads "result 3, busy", and one without an integer
    // result reads "result ?".
    auto result = reply.is_object() ? reply.find("result") : reply.end();
    text += result != reply.end() && result->is_number_integer() ? std::to_string(result->get<int64_t>()) : "?";
    auto detail = reply.is_object() ? reply.find("detail") : reply.end();
    if (detail != reply.end() && detail->is_string())
        text += ", " + detail->get<std::string>().substr(0, 200);
    return text;
}

// Before the login there is no account to file the value under, so nothing is written. Each key
// has one row, which always takes the newest value.
void DataModule::Journal(const std::string &key, const std::string &value) {
    std::string gid = LoggedInGid();
    if (!gid.empty())
        host::KeyValueStore::Default().SetString(JournalAccountPrefix(gid) + key, value);
}

void DataModule::JournalReasons() {
    std::string gid = LoggedInGid();
    if (gid.empty())
        return;
    // Every reason not yet acknowledged: those waiting and those riding on an upload still in flight.
    std::string reasons;
    // Joined from oldest to newest: the upload under way, then the one without an answer, then
    // those still waiting. The row is rebuilt as a whole each time, so acknowledged reasons drop
    // out by themselves.
    if (auto it = inflight.find("diamond"); it != inflight.end())
        reasons += it->second.reasons;
    if (unconfirmed)
        reasons += unconfirmed->reasons;
    for (const std::string &r : diamond_reasonlist)
        reasons += r;
    std::string row = JournalAccountPrefix(gid) + "diamond" + ReasonsSuffix;
    if (reasons.empty())
        host::KeyValueStore::Default().DeleteKey(row);
    else
        host::KeyValueStore::Default().SetString(row, reasons);
}

// The value that was sent has to be passed, not the current one. If 100 was sent and the balance
// fell to 90 meanwhile, the row holds 90 and the answer for 100 leaves it in place.
void DataModule::Acknowledge(const std::string &key, const std::string &value) {
    std::string gid = LoggedInGid();
    if (gid.empty())
        return;
    auto &store = host::KeyValueStore::Default();
    std::string row = JournalAccountPrefix(gid) + key;
    // A newer value written since keeps its row.
    if (store.HasKey(row) && store.GetString(row) == value)
        store.DeleteKey(row);
}

int DataModule::RestoreUnsent() {
    std::string gid = LoggedInGid();
    if (gid.empty())
        return 0;
    auto &store = host::KeyValueStore::Default();
    std::string prefix = JournalAccountPrefix(gid);
    int restored = 0;
    for (const std::string &row : store.Keys()) {
        if (!row.starts_with(prefix))
            continue;
        std::string key = row.substr(prefix.size());
        std::string value = store.GetString(row);
        if (key == std::string("diamond") + ReasonsSuffix) {
            // The stored reasons are older than those collected in this session, so they go to the
            // front. They come back as one joined text, which is enough because the upload joins
            // the list anyway.
            diamond_reasonlist.insert(diamond_reasonlist.begin(), value);
            continue;
        }
        host::Log::Info("DataModule: " + key + " was not acknowledged before the last exit; sent again");
        // Written straight to the table, since the journal row already holds this value. The mark
        // is what sends it with the next pass.
        valuestring[key] = value;
        Mark(key);
        ++restored;
    }
    return restored;
}

void DataModule::SetData(const std::string &key, const std::string &value) {
    DebugTool::Log("DataModule.SetData(" + key + ":" + value + ")");
    valuestring[key] = value;
    // The server's own value: nothing of ours is left to send for the key.
    std::string gid = LoggedInGid();
    // The row goes only if the key is neither marked nor on its way; otherwise it still guards a
    // local change that the server has not confirmed.
    if (!gid.empty() && !IsMarked(key) && !inflight.count(key))
        host::KeyValueStore::Default().DeleteKey(JournalAccountPrefix(gid) + key);
}

// Overwrites the keys that the download names and leaves the others alone. Nothing is marked or
// journalled, because the values come from the server. Numbers become texts, so 12 is stored as
// "12"; a value of another type is logged and the old text stays.
void DataModule::SetAllData(const json &values) {
    if (!values.is_object()) {
        DebugTool::LogError("DataModule.SetAllData: the login values are not an object");
        return;
    }
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.value().is_string())
            valuestring[it.key()] = it.value().get<std::string>();
        else if (it.value().is_number())
            valuestring[it.key()] = it.value().dump();
        else
            DebugTool::LogError("DataModule.SetAllData: key " + it.key() + " is not a text; kept as it was");
    }
}

// Checks every member before it stores the first one, so a refused input leaves the profile
// untouched. The last parse argument turns exceptions off; broken text comes back as a discarded
// value and is reported as a DataParseError.
void DataModule::GMSetData(const std::string &jsonText) {
    // Member order is kept: the full upload walks the table in the order the developer typed.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw DataParseError("DataModule.GMSetData: not a JSON object");
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (!it.value().is_string())
            throw DataParseError("DataModule.GMSetData: member " + it.key() + " is not a text");
        if (IsServerKept(it.key()))
            throw DataParseError("DataModule.GMSetData: " + it.key() + " is the server's to set");
    }
    // What was typed is also marked: the ordinary pass sends it within a second and sends it again when
    // unanswered, where the full pass reaches the last keys of a large profile only after many seconds.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        valuestring[it.key()] = it.value().get<std::string>();
        Mark(it.key());
    }
    StartRoutine(UpdateAllData());
}

// Both GMSetData and the full upload ask this list, so a key added here is refused in the one and
// skipped in the other.
bool DataModule::IsServerKept(const std::string &key) {
    return key == "gm" || key == "maillist" || key == "maillist0" || key == "registtime";
}

bool DataModule::IsPersonal(const std::string &key) {
    return key == "nickname" || key == "status" || key == "channel_username";
}

// Sends each marked key unless an earlier request for it is still out. The keys are copied first
// and the marks replaced at the end, so the mask is not changed while it is walked. A held-back
// key keeps its mark and is tried again in the next pass, with whatever value it has by then.
void DataModule::UpdateNormalData() {
    double now = host::Time::RealtimeSinceStartup();
    if (!dirty)
        return;

    tsl::ordered_map<std::string, bool> waiting;
    std::vector<std::string> keys;
    for (const auto &[key, marked] : mask) {
        if (marked)
            keys.push_back(key);
    }
    for (const std::string &key : keys) {
        // One request per key at a time, so an older value can never land after a newer one.
        if (inflight.count(key)) {
            // Changes made during the wait fold into one: if gold goes 10, 20, 30 while 10 is on
            // its way, the next request carries 30.
            waiting[key] = true;
            continue;
        }
        std::string value = ReadText(key);
        std::string reason;
        if (key == "diamond" && unconfirmed) {
            // The upload the link gave up on may have reached the server all the same: it goes again exactly
            // as it was, so the server knows it for a repeat and logs its reasons once; the newer balance and
            // reasons follow once it is answered.
            value = unconfirmed->value;
            reason = unconfirmed->reasons;
            unconfirmed.reset();
            // The old upload goes out in this pass, so the mark has to survive for the newer
            // state. Without it a later balance would wait until the diamonds changed again.
            if (ReadText(key) != value || !diamond_reasonlist.empty())
                waiting[key] = true;
        } else if (key == "diamond") {
            for (const std::string &r : diamond_reasonlist)
                reason += r;
            // The reasons now belong to this request and are kept in its Upload record, so the
            // next balance does not report them twice.
            diamond_reasonlist.clear();
        }
        DebugTool::Log("同步" + key + ":" + value);
        // Each request gets its own number, because key and value alone cannot tell a late answer
        // from the answer to a newer request with the same content.
        uint64_t serial = nextSerial++;
        // The answer may come after this module is gone. The callback therefore holds a Ref and
        // asks it for the module, instead of capturing this.
        host::Ref<DataModule> self(this);
        auto done = [self, key, serial](bool ok, const json &reply) {
            if (DataModule *module = self.Get())
                module->OnUploadAnswer(key, serial, ok, reply);
        };
        bool sent = false;
        // One failing key must not stop the others: the error is logged, sent stays false and the
        // loop goes on.
        try {
            sent = SendToServer(key, value, reason, done);
        } catch (const std::exception &e) {
            DebugTool::LogError(std::string("DataModule: upload of ") + key + " failed: " + e.what());
        }
        // Refused before login: the mark goes and the text waits for its next change.
        if (sent)
            inflight[key] = Upload{value, reason, now, serial};
    }
    // Keys that were held back or have a newer diamond state are all that stays marked, and dirty
    // follows from that, so an idle pass returns at its first test.
    mask = std::move(waiting);
    dirty = !mask.empty();
}

// Three outcomes meet here: accepted, refused with a reply, and given up on with a null reply. The
// first two clear the journal row if it still holds the sent value; the third marks the key for
// another try.
void DataModule::OnUploadAnswer(const std::string &key, uint64_t serial, bool ok, const json &reply) {
    auto it = inflight.find(key);
    if (it == inflight.end() || it->second.serial != serial)
        return; // answered after we gave up on it: a newer request owns the key now
    // Copied before the erase, which ends the life of the entry. The key also has to leave
    // inflight before JournalReasons runs, or the settled reasons would be written to the row
    // again.
    Upload upload = it->second;
    inflight.erase(it);
    if (ok) {
        Acknowledge(key, upload.value);
        if (key == "diamond")
            JournalReasons();
        return;
    }
    if (!reply.is_null()) {
        // The server read the request and said no: sending the same again would be refused again.
        DebugTool::LogError("DataModule: the server refused " + key + " (" + ReplyText(reply) + ")");
        Acknowledge(key, upload.value);
        if (key == "diamond")
            JournalReasons();
        return;
    }
    // The link gave up after its last resend: nothing of this upload is on its way any more, so the key goes
    // again (its newest value; the diamond balance first as it was, see UpdateNormalData).
    if (key == "diamond" && !upload.reasons.empty())
        unconfirmed = upload;
    // The value is not put back into the table, so the next pass reads the newest one and an older
    // text never replaces it.
    Mark(key);
}

// Sends the whole table, one key every 0.2 seconds, so a hundred keys take about twenty seconds.
// The keys are copied because the table may change during the waits, and each value is looked up
// just before it is sent. No answers are tracked, so this pass neither retries nor clears journal
// rows.
host::Routine DataModule::UpdateAllData() {
    std::vector<std::string> keys;
    for (const auto &[key, value] : valuestring)
        keys.push_back(key);
    for (const std::string &key : keys) {
        const std::string *value = Find(key);
        // The server refuses these from a client: sending them would only log refusals.
        if (!value || IsServerKept(key))
            continue;
        // Names are personal: the ordinary log gets the length, not the text.
        host::Log::Info("同步" + key + ":" +
                        (IsPersonal(key) ? "(" + std::to_string(value->size()) + " bytes)" : *value));
        try {
            SendToServer(key, *value, "", nullptr);
        } catch (const std::exception &e) {
            DebugTool::LogError(std::string("DataModule: upload of ") + key + " failed: " + e.what());
        }
        co_await host::WaitSeconds{0.2f};
    }
    host::Log::Info("writte over");
}

// The parameters are taken by value on purpose: a coroutine keeps its own copies in its frame,
// while a reference could dangle after the first wait. The loop has no end of its own and runs
// until the routine is stopped.
host::Routine DataModule::InvokeCall(float delay, float during, std::function<void()> action) {
    co_await host::WaitRealSeconds{delay};
    while (true) {
        // A pass that throws must not end the uploads for the rest of the session.
        try {
            action();
        } catch (const std::exception &e) {
            // co_await is not allowed inside a catch block, so the handler only logs and the wait
            // follows after it, for good and failed passes alike.
            DebugTool::LogError(std::string("DataModule.InvokeCall: ") + e.what() + "\n" + DebugTool::StackTrace());
        }
        co_await host::WaitRealSeconds{during};
    }
}

// The order matters: download first, journal over it, and only then the checks and defaults, so
// that they see the final values. CheckReset in particular compares the stored reset number, which
// may itself come from the journal. The result tells whether the profile has a registration time.
bool DataModule::LoginLoad(const json &values, const std::string &channelId, const std::string &platformName,
                           const std::string &appVersion) {
    SetAllData(values);
    // What this device changed and the server never acknowledged (a kill, a quit without network) is
    // newer than the download.
    RestoreUnsent();
    SetChannelID(channelId);
    CheckReset();
    SetChannelUserName(Tools::Encrypt(platformName));
    SetOS("android");
    // Written only for a new or changed version, so a login with the same app version does not
    // touch this key.
    if (!IsInited(DataKey::client_version) || ClientVersion() != appVersion)
        SetClientVersion(appVersion);
    // From here on, missing keys get a starting text and existing ones are left as they are. The
    // lists start as "[]", an empty JSON array, rather than as an empty text.
    if (!IsInited(DataKey::maillist))
        InitKey<std::string>(DataKey::maillist, "[]");
    if (!IsInited(DataKey::timeonline))
        InitKey<std::string>(DataKey::timeonline, "[]");
    if (!IsInited(DataKey::replenishment))
        InitKey<std::string>(DataKey::replenishment, "0");
    // The card fields start at -1, the same value their getters use as default, so a missing key
    // and a fresh one read alike.
    if (!IsInited(DataKey::vipexpire))
        InitKey<std::string>(DataKey::vipexpire, "-1");
    if (!IsInited(DataKey::weeklyvipexpire))
        InitKey<std::string>(DataKey::weeklyvipexpire, "-1");
    if (!IsInited(DataKey::vippick))
        InitKey<std::string>(DataKey::vippick, "-1");
    if (!IsInited(DataKey::weeklyvippick))
        InitKey<std::string>(DataKey::weeklyvippick, "-1");
    return IsInited(DataKey::registtime);
}

// ---- currencies

int DataModule::Diamond() const {
    return ReadInt(DataKey::diamond, 0);
}

// Gains and costs are reported to analytics as different events, the cost as a positive amount; a
// delta of 0 reports neither but still adds a reason.
void DataModule::ChangeDiamond(int delta, CostReason reason) {
    std::string name = CostReasonName(reason);
    if (delta > 0)
        AnalyticsFacade::OnReward(delta, name);
    else if (delta < 0)
        AnalyticsFacade::OnPurchase(name, 1, static_cast<int>(std::llabs(static_cast<long long>(delta))));
    // The balance is stored before its reason is added, and the reasons are journalled before the
    // notice goes out, so listeners find both up to date.
    SetSingleValue(DataKey::diamond, WrapAdd(Diamond(), delta));
    // The sign comes from the number itself: a reason named X gives "X-30" for a cost of 30 and
    // "X50" for a gain of 50, without a plus.
    diamond_reasonlist.push_back(name + std::to_string(delta));
    JournalReasons();
    Notify(NoticeID::VALUE_DIAMOND);
}

int DataModule::Gold() const {
    return ReadInt(DataKey::gold, 0);
}

// Takes a change, not a new balance, and hands the signed amount to analytics in a single event.
// No reason list is kept for gold, unlike for diamonds.
void DataModule::ChangeGold(int delta, CostReason reason) {
    AnalyticsFacade::Value("gold", CostReasonName(reason), delta);
    SetSingleValue(DataKey::gold, WrapAdd(Gold(), delta));
    Notify(NoticeID::VALUE_GOLD);
}

int DataModule::GetCrystal(int index) const {
    return ReadInt(DataKey::crystal, 0, index);
}

// Stores the amount as it is given, without adding; the notice does not say which crystal changed.
void DataModule::SetCrystal(int index, int value) {
    SetSingleValue(DataKey::crystal, value, index);
    Notify(NoticeID::VALUE_CRYSTAL);
}

// Generates a getter and a setter that also sends a notice. The first argument names the methods
// and the second the DataKey member: Red with red gives Red() and SetRed(). The notice goes out
// even if the new value equals the old one.
#define NURO_PROFILE_AMOUNT(Name, Key, Fallback, Notice)                                                               \
    int DataModule::Name() const {                                                                                     \
        return ReadInt(DataKey::Key, Fallback);                                                                        \
    }                                                                                                                  \
    void DataModule::Set##Name(int value) {                                                                            \
        SetSingleValue(DataKey::Key, value);                                                                           \
        Notify(NoticeID::Notice);                                                                                      \
    }
// As above but silent, for values whose change no listener is told about from here.
#define NURO_PROFILE_INT(Name, Key, Fallback)                                                                          \
    int DataModule::Name() const {                                                                                     \
        return ReadInt(DataKey::Key, Fallback);                                                                        \
    }                                                                                                                  \
    void DataModule::Set##Name(int value) {                                                                            \
        SetSingleValue(DataKey::Key, value);                                                                           \
    }
// For 64-bit values such as ticks, which do not fit an int; the default is fixed at 0.
#define NURO_PROFILE_LONG(Name, Key)                                                                                   \
    int64_t DataModule::Name() const {                                                                                 \
        return GetSingleValue<int64_t>(DataKey::Key, 0);                                                               \
    }                                                                                                                  \
    void DataModule::Set##Name(int64_t value) {                                                                        \
        SetSingleValue(DataKey::Key, value);                                                                           \
    }
// One stored key per index, so SetEquipLv(12, 3) writes 3 under "elv12". The getter gets the
// prefix Get because it takes an argument.
#define NURO_PROFILE_INDEXED(Name, Key, Fallback)                                                                      \
    int DataModule::Get##Name(int index) const {                                                                       \
        return ReadInt(DataKey::Key, Fallback, index);                                                                 \
    }                                                                                                                  \
    void DataModule::Set##Name(int index, int value) {                                                                 \
        SetSingleValue(DataKey::Key, value, index);                                                                    \
    }

// The third argument is the value read when the key is missing. It is 1 for the level-like entries
// PPMaxLevel, Practice and MainBox, and 0 for the other amounts in this group.
NURO_PROFILE_AMOUNT(Red, red, 0, VALUE_RED)
NURO_PROFILE_AMOUNT(PPMaxLevel, ppmaxlevel, 1, PPMAX_LEVELUP)
NURO_PROFILE_AMOUNT(Dice, dice, 0, VALUE_DICE)
NURO_PROFILE_AMOUNT(Stone, stone, 0, VALUE_STONE)
NURO_PROFILE_AMOUNT(Noad, noad, 0, VALUE_NOAD)
NURO_PROFILE_AMOUNT(Practice, Practice, 1, VALUE_PRACTICE)
NURO_PROFILE_AMOUNT(MainBox, mainboxnew, 1, MAINBOX_UPDATE)
NURO_PROFILE_INT(AdNumber, adnumber, 0)
NURO_PROFILE_INT(PracticeExp, Practiceexp, 0)

int DataModule::PP() const {
    // The default comes from the game constants and is worked out on every read.
    int fallback = ConfigInGame::PPMaxCountLevels.empty() ? 20 : ConfigInGame::PPMaxCountLevels[0];
    // Because the default is not stored, a player without the key follows a change of the game
    // constants until the first SetPP.
    return ReadInt(DataKey::pp, fallback);
}

void DataModule::SetPP(int value) {
    SetSingleValue(DataKey::pp, value);
    Notify(NoticeID::VALUE_PP);
}

// ---- heroes and talents

int DataModule::CurrentHero() const {
    return ReadInt(DataKey::heronow, FirstHero());
}

void DataModule::SetCurrentHero(int heroId) {
    SetSingleValue(DataKey::heronow, heroId);
}

int DataModule::GetHeroState(int heroId) const {
    // The starting hero counts as owned without a stored key, and this test comes first, so a
    // state written for that hero by SetHeroState has no effect on the result.
    if (heroId == FirstHero())
        return 1;
    return ReadInt(DataKey::ownhero, 0, heroId);
}

void DataModule::SetHeroState(int heroId, int state) {
    SetSingleValue(DataKey::ownhero, state, heroId);
}

// Levels of the talents start at 1, experience and single talent levels at 0, so an untouched hero
// needs no stored keys.
NURO_PROFILE_INDEXED(PlayerTalentLv, playertalentlv, 1)
NURO_PROFILE_INDEXED(PlayerTalentExp, talentexp, 0)
NURO_PROFILE_INDEXED(PlayerSingleTalentLv, playersingletalentlv, 0)

// ---- equipment

bool DataModule::GetEquipHave(int equipId) const {
    return ReadInt(DataKey::e, 0, equipId) != 0;
}

void DataModule::SetEquipHave(int equipId, bool have) {
    SetSingleValue(DataKey::e, have ? 1 : 0, equipId);
}

// Same split as for the talents: star and level begin at 1, slot and the two er values at 0.
NURO_PROFILE_INDEXED(EquipSlot, eslot, 0)
NURO_PROFILE_INDEXED(EquipStar, estar, 1)
NURO_PROFILE_INDEXED(EquipLv, elv, 1)
NURO_PROFILE_INDEXED(EquipRand0, er0, 0)
NURO_PROFILE_INDEXED(EquipRand1, er1, 0)

// ---- scrolls

NURO_PROFILE_INDEXED(ScrollEnergy, energy, 0)

bool DataModule::GetScrollPushed(int scrollId) const {
    return ReadInt(DataKey::pushed, 0, scrollId) != 0;
}

void DataModule::SetScrollPushed(int scrollId, bool pushed) {
    SetSingleValue(DataKey::pushed, pushed ? 1 : 0, scrollId);
}

// ---- runs, records, the main chest

NURO_PROFILE_INT(TaskLevel, tasklevel, 1)
NURO_PROFILE_INT(TaskScore, taskscore, 0)
NURO_PROFILE_INT(LevelStar, levelstar, 1)
NURO_PROFILE_INT(LevelStarMax, levelstarmax, 1)
NURO_PROFILE_INT(TopTower, toptower, 0)
NURO_PROFILE_LONG(HistoryHS, score)
NURO_PROFILE_INT(MainCityBoxLv, MCboxlv, 1)
NURO_PROFILE_INT(MainBoxTimes, mainboxtimes, 1)

int DataModule::HighRank() const {
    return ReadInt(DataKey::highrank, 0);
}

// ---- days, cards, check-in, daily counters

NURO_PROFILE_LONG(LastDay, lastday)
NURO_PROFILE_INT(LoginDays, logindays, 1)
NURO_PROFILE_INT(LoginDaysContinue, logindayscontinue, 1)
NURO_PROFILE_LONG(RegistTime, registtime)
NURO_PROFILE_INT(VipExpire, vipexpire, -1)
NURO_PROFILE_INT(WeeklyVipExpire, weeklyvipexpire, -1)
NURO_PROFILE_INT(VipPick, vippick, -1)
NURO_PROFILE_INT(WeeklyVipPick, weeklyvippick, -1)

bool DataModule::GetCheckin(int index) const {
    return ReadInt(DataKey::checkingot, 0, index) > 0;
}

void DataModule::SetCheckin(int index, bool value) {
    SetSingleValue(DataKey::checkingot, value ? 1 : 0, index);
}

int64_t DataModule::GetTimeLeftCountData(int key) const {
    // The default is the start of the current day in ticks, so a counter that was never stored
    // looks as if it was last set today.
    int64_t today = DeviceClock::Now().Date().Ticks();
    return GetSingleValue<int64_t>(DataKey::TLCD, today, key);
}

void DataModule::SetTimeLeftCountData(int key, int64_t ticks) {
    SetSingleValue(DataKey::TLCD, ticks, key);
}

int DataModule::GetTimeLeftCount(int key) const {
    auto row = EverydayCountData::GetData(key);
    if (!row)
        DebugTool::LogError("DataModule: no daily counter row " + std::to_string(key));
    // A counter without a stored value starts at the full daily count from its table row. A key
    // without a row is logged and reads 0 unless a value is stored.
    return ReadInt(DataKey::TLC, row ? row->MaxCount.Value() : 0, key);
}

void DataModule::SetTimeLeftCount(int key, int value) {
    SetSingleValue(DataKey::TLC, value, key);
}

// ---- one-off flags

bool DataModule::GM() const {
    return ReadInt(DataKey::gm, 0) > 0;
}

bool DataModule::V0() const {
    return ReadInt(DataKey::V0, 0) > 0;
}

void DataModule::SetV0(bool value) {
    SetSingleValue(DataKey::V0, value ? 1 : 0);
}

bool DataModule::V1() const {
    return ReadInt(DataKey::V1, 0) > 0;
}

void DataModule::SetV1(bool value) {
    SetSingleValue(DataKey::V1, value ? 1 : 0);
}

// Stored as a boolean text and read through GetSingleValue<bool>, unlike V0 and V1, which are kept
// as 0 or 1 and read as integers. The two forms are not interchangeable.
bool DataModule::GetTutorialRecord(int index) const {
    return GetSingleValue<bool>(DataKey::tutorialRecord, false, index);
}

void DataModule::SetTutorialRecord(int index, bool result) {
    SetSingleValue(DataKey::tutorialRecord, result, index);
}

bool DataModule::GetEasteregg(int index) const {
    return GetSingleValue<bool>(DataKey::easteregg, false, index);
}

// Takes no value because it can only switch the flag on.
void DataModule::Seteasteregg(int index) {
    SetSingleValue(DataKey::easteregg, true, index);
}

// ---- lists

std::vector<int> DataModule::FightShopList() const {
    return GetListData<int>(DataKey::fightshoplist);
}

void DataModule::SetFightShopList(const std::vector<int> &list) {
    SetListValue(DataKey::fightshoplist, list);
}

bool DataModule::GetFightShopBought(int index) const {
    return GetSingleValue<bool>(DataKey::fightshopbought, false, index);
}

void DataModule::SetFightShopBought(int index, bool bought) {
    SetSingleValue(DataKey::fightshopbought, bought, index);
}

std::vector<TimeEvent> DataModule::TimeEventList() const {
    return GetListData<TimeEvent>(DataKey::timeonline);
}

void DataModule::SetTimeEventList(const std::vector<TimeEvent> &list) {
    SetListValue(DataKey::timeonline, list);
}

// ---- mail

std::vector<MailStruct> DataModule::GetMailList(bool isPublic) const {
    std::vector<MailStruct> out;
    try {
        int64_t registTime = RegistTime();
        // The list is a temporary made for this loop, so moving a mail out of it leaves the stored
        // profile unchanged.
        for (MailStruct &mail : GetListData<MailStruct>(isPublic ? DataKey::maillist0 : DataKey::maillist)) {
            std::string id = mail.MailId();
            // The id becomes part of a stored key in the mail state methods below, so a mail with
            // an unusable id is left out here; the rest of the list is still read.
            if (!MailStruct::IsSafeId(id)) {
                DebugTool::LogError("DataModule: mail \"" + mail.name + "\" skipped: its id is no safe key part");
                continue;
            }
            if (mail.TimeCheck(registTime))
                out.push_back(std::move(mail));
        }
    } catch (const std::exception &) {
        host::Log::Error("邮件无法解析为列表，请检查后台");
        // An exception may come halfway through the list. Clearing it gives the caller either the
        // full result or none, never the first few mails alone.
        out.clear();
    }
    return out;
}

int DataModule::GetMailState(bool isPublic, const std::string &mailId) const {
    // An empty id passes this test and leads to the bare key "ms" or "ms0". A refused id reads as
    // state 0, the same as a mail without a stored state.
    if (!mailId.empty() && !MailStruct::IsSafeId(mailId)) {
        DebugTool::LogError("DataModule: mail id \"" + mailId + "\" is no safe key part");
        return 0;
    }
    return GetStrSingleValue<int>(isPublic ? DataKey::ms0 : DataKey::ms, mailId, 0);
}

void DataModule::SetMailState(bool isPublic, const std::string &mailId, int value) {
    if (!mailId.empty() && !MailStruct::IsSafeId(mailId)) {
        DebugTool::LogError("DataModule: mail id \"" + mailId + "\" is no safe key part; state not stored");
        return;
    }
    // The value comes before the id here, the other way round than in the read above, where the id
    // is followed by the default.
    SetStrSingleValue(isPublic ? DataKey::ms0 : DataKey::ms, value, mailId);
}

// ---- purchases

int DataModule::GetBoughtCount(int storeIndex) const {
    return ReadInt(DataKey::boughtcount, 0, storeIndex);
}

// Reads the old count through the same key and adds one, so the first purchase of a row stores 1.
void DataModule::BoughtCountAdd(int storeIndex) {
    SetSingleValue(DataKey::boughtcount, WrapAdd(GetBoughtCount(storeIndex), 1), storeIndex);
}

bool DataModule::HaveBought(int storeIndex) const {
    // Store rows that sell a hero count as bought once the hero is owned, however it was obtained.
    static constexpr std::pair<int, int> heroRows[] = {{39, 6007}, {42, 6011}, {20, 6005}, {36, 6009}, {37, 6010}};
    // Row 39, for example, counts as bought as soon as hero 6007 is owned, even with a count of 0.
    // If the hero is not owned, the loop runs out and the stored count decides, as it does for the
    // rows not listed.
    for (const auto &[row, hero] : heroRows) {
        if (storeIndex != row)
            continue;
        bool owned = false;
        try {
            owned = GetHeroState(hero) != 0;
        } catch (const DataParseError &e) {
            // An unreadable hero state counts as not owned, as the hero module reads it.
            DebugTool::LogError(e.what());
        }
        if (owned)
            return true;
    }
    return GetBoughtCount(storeIndex) != 0;
}

bool DataModule::SendFirstReward() const {
    return ReadInt(DataKey::sendfirstreward, 0) != 0;
}

void DataModule::SetSendFirstReward(bool value) {
    SetSingleValue(DataKey::sendfirstreward, value ? 1 : 0);
}

NURO_PROFILE_INT(Replenishment, replenishment, 0)
NURO_PROFILE_INT(FirstBuyReset, firstbuyreset, 0)

std::string DataModule::FirstRechargeID() const {
    return GetSingleValue<std::string>(DataKey::firstrechargeid, "");
}

void DataModule::CheckReset() {
    ConfigModule *config = ConfigModule::Instance();
    int generation = config ? config->FirstBuyReset() : 0;
    // The reset runs once per generation: with 2 stored and 3 configured the counts are cleared
    // and 3 is stored, and the next login finds 3 and does nothing. Without a ConfigModule the
    // generation is 0, which triggers no reset for a stored number of 0 or more.
    if (FirstBuyReset() < generation) {
        SetFirstBuyReset(generation);
        ResetFirstRecharge();
    }
}

// Collects the keys first, because SetValueStr writes to the table being walked. Each purchase
// count found is set to "0" rather than removed, so the reset reaches the server as an ordinary
// change.
void DataModule::ResetFirstRecharge() {
    std::vector<std::string> keys;
    for (const auto &[key, value] : valuestring) {
        if (key.find("boughtcount") != std::string::npos)
            keys.push_back(key);
    }
    for (const std::string &key : keys) {
        host::Log::Info(key);
        SetValueStr(key, "0");
    }
}

// ---- account texts

#define NURO_PROFILE_TEXT(Name, Key)                                                                                   \
    std::string DataModule::Name() const {                                                                             \
        return GetSingleValue<std::string>(DataKey::Key, "");                                                          \
    }                                                                                                                  \
    void DataModule::Set##Name(const std::string &value) {                                                             \
        SetSingleValue(DataKey::Key, value);                                                                           \
    }

// These texts are stored exactly as given. The user name is encrypted by LoginLoad before it gets
// here, so ChannelUserName returns the encrypted form.
NURO_PROFILE_TEXT(ChannelID, channel_id)
NURO_PROFILE_TEXT(ChannelUserName, channel_username)
NURO_PROFILE_TEXT(OS, os)
NURO_PROFILE_TEXT(ClientVersion, client_version)

std::string DataModule::DecodeText(DataKey key, const char *label) const {
    const std::string *text = Find(ComposeKey(key));
    if (!text)
        return "";
    try {
        return Tools::Decrypt(*text);
    } catch (const std::exception &) {
        std::string report = label + *text;
        if (ServerLogModule *serverLog = ServerLogModule::Instance())
            serverLog->PushError(report);
        else
            DebugTool::LogError(report);
        return "";
    }
}

std::string DataModule::NickName() const {
    return DecodeText(DataKey::nickname, "NickName");
}

// The table, the journal and the upload hold the encrypted form; NickName decrypts it on each
// read.
void DataModule::SetNickName(const std::string &value) {
    SetSingleValue(DataKey::nickname, Tools::Encrypt(value));
}

std::string DataModule::Status() const {
    return DecodeText(DataKey::status, "Status");
}

void DataModule::SetStatus(const std::string &value) {
    SetSingleValue(DataKey::status, Tools::Encrypt(value));
}

} // namespace NuroGame
