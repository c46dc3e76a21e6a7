/*
 * Gathers short log records in memory and posts them in batches to the log server. The push
 * methods queue text, most of them only on devices that Report selects by device id. UploadLoop
 * empties the queue at an interval through UpdateRecord, and UpdateData does so on demand.
 * SetRecord then adds the device id and the account and sends the batch without waiting for an
 * answer.
 */
#include "online/startup/ServerLogModule.h"

#include "base/registry/RootModule.h"
#include "core/time/DeviceClock.h"
#include "host/codec/Random.h"
#include "host/net/Http.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/SDK_Configs.h"
#include "online/server/ServerModule.h"
#include "online/startup/VersionModule.h"

#include <charconv>

namespace NuroGame {

ServerLogModule *ServerLogModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ServerLogModule>() : nullptr;
}

namespace {

// Looks before asking, so that writing a log does not create the version module. Callers use their
// defaults when this is null.
VersionModule *RunningVersion() {
    RootModule *root = RootModule::Instance();
    return root && root->HasModule<VersionModule>() ? root->GetModule<VersionModule>() : nullptr;
}

} // namespace

int64_t ServerLogModule::LogId() {
    VersionModule *version = RunningVersion();
    // The default of 1 makes Report accept every device until a version record is there.
    return version ? version->Logid : 1;
}

std::string ServerLogModule::LogUrl() {
    VersionModule *version = RunningVersion();
    std::string url = version ? version->LogURL : "";
    return url.empty() ? SDK_Configs::DefaultLogUrl() : url;
}

// The numbers 3, 7 and 12 become "3-7-12"; an empty record gives an empty string.
std::string ServerLogModule::Join(const std::vector<int> &record) {
    std::string out;
    for (size_t i = 0; i < record.size(); ++i) {
        if (i)
            out += '-';
        out += std::to_string(record[i]);
    }
    return out;
}

// Made at start rather than at creation: the logo scene's first record creates this module just before the
// first-run wipe, and an id made then would be wiped with everything else.
void ServerLogModule::Start() {
    EnsureDeviceId();
}

// Can be called repeatedly. SetRecord calls it as well, so a batch sent before Start still carries
// an id.
void ServerLogModule::EnsureDeviceId() {
    if (haveDeviceId)
        return;
    auto &store = host::KeyValueStore::Default();
    std::string stored =
        store.KindOf("deviceID") == host::KeyValueStore::ValueKind::Text ? store.GetString("deviceID") : std::string();
    int64_t parsed = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), parsed);
    // The whole text must be a number: "123abc" parses as 123 but stops early, so it is replaced
    // by a new id, as is a value stored as another kind.
    if (!stored.empty() && ec == std::errc() && end == stored.data() + stored.size()) {
        deviceID = parsed;
    } else {
        // Second 1700000000 with a draw of 42 gives 170000000042. The random part makes it less
        // likely that two devices started in the same second share an id.
        deviceID = DeviceClock::UnixSeconds() * 100 + host::Random::Range(0, 100);
        store.SetString("deviceID", std::to_string(deviceID));
    }
    haveDeviceId = true;
}

void ServerLogModule::OnEnable() {
    StartRoutine(UploadLoop());
}

host::Routine ServerLogModule::UploadLoop() {
    co_await host::WaitRealSeconds{1.0f};
    while (true) {
        UpdateRecord();
        // Read again on each pass, so a changed rate applies after the current wait. The floor of
        // one second keeps the loop from spinning.
        co_await host::WaitRealSeconds{static_cast<float>(UpdateRate > 1 ? UpdateRate : 1)};
    }
}

bool ServerLogModule::Report() const {
    int64_t divisor = LogId();
    // Zero turns reporting off and must be caught before the modulo, which would divide by zero.
    if (divisor == 0)
        return false;
    if (divisor == 1 || divisor == -1)
        return true;
    // Samples devices: a divisor of 10 keeps id 170000000040 and leaves out 170000000042. A given
    // device stays in or out as long as the divisor does not change.
    return deviceID % divisor == 0;
}

// The counter is kept in the store, so it goes on across launches; the first call returns 1.
int ServerLogModule::Count(const std::string &countKey) {
    auto &store = host::KeyValueStore::Default();
    int count = store.GetInt(countKey, 0) + 1;
    store.SetInt(countKey, count);
    return count;
}

void ServerLogModule::PushRecord(const std::string &text) {
    if (Report())
        recordlist.push_back("[" + text + "]");
}

void ServerLogModule::PushRecord(const std::vector<int> &record) {
    if (Report())
        recordlist.push_back("[" + Join(record) + "]");
}

void ServerLogModule::PushRecord(const std::string &countKey, const std::vector<int> &record) {
    if (!Report())
        return;
    int count = Count(countKey);
    // The second push of 3 and 7 under one key gives "[3-7-2]".
    recordlist.push_back("[" + Join(record) + "-" + std::to_string(count) + "]");
}

void ServerLogModule::PushFirstRecord(int max, const std::string &countKey, const std::vector<int> &record) {
    if (!Report())
        return;
    int count = Count(countKey);
    // The counter keeps rising past the limit. With a max of 1, only the very first push under the
    // key is queued.
    if (count <= max)
        recordlist.push_back("[" + Join(record) + "-" + std::to_string(count) + "]");
}

void ServerLogModule::PushError(const std::string &text) {
    // Errors skip the sampling and are queued as given, without brackets.
    recordlist.push_back(text);
}

void ServerLogModule::UpdateData() {
    if (Report())
        UpdateRecord();
}

void ServerLogModule::UpdateRecord() {
    // While the network is unreachable the records stay queued for a later pass.
    if (recordlist.empty() || host::Http::GetReachability() == host::Reachability::NotReachable)
        return;
    std::string records;
    for (const auto &r : recordlist)
        records += r;
    // Emptied as the batch is handed over, so the next pass cannot send the same records twice.
    recordlist.clear();
    SetRecord(records);
}

void ServerLogModule::SetRecord(const std::string &records) {
    EnsureDeviceId();
    std::string account;
    RootModule *root = RootModule::Instance();
    // Asking the registry for the server link would create it; the log only wants to know who is logged in.
    if (root && root->HasModule<ServerModule>())
        account = root->GetModule<ServerModule>()->Gid;
    // The leading dot sets a stored gid apart from that of a player logged in now.
    if (account.empty())
        account = "." + host::KeyValueStore::Default().GetString("gid");
    std::string url = LogUrl();
    if (url.empty())
        return;
    if (url.back() != '/')
        url.push_back('/');
    // Device 170000000042 with gid 55 and one record sends "170000000042-55-[3-7-2]".
    std::string data = std::to_string(deviceID) + "-" + account + "-" + records;
    // The callback captures nothing, so the answer may arrive after this module is gone.
    host::Http::Send(host::HttpRequest::Post(url + "user_log", {{"data", data}}, 10),
                     [](const host::HttpResponse &) {});
}

} // namespace NuroGame
