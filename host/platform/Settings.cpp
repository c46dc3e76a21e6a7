/*
 * Loads, completes, checks and saves the JSON settings file that holds the shared secret's table
 * and the server's channel key. The ways of making a Settings from JSON, from a file or from fresh
 * random bytes all end in FromJson, so its checks apply to each of them. Missing entries are drawn
 * from a replaceable random source, and a failure there stops the whole operation. One
 * process-wide slot holds the settings in use.
 */
#include "host/platform/Settings.h"

#include "host/log/Log.h"
#include "host/store/DurableFile.h"

#include <openssl/rand.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {
namespace {

std::optional<Settings> &CurrentSlot() {
    static std::optional<Settings> current;
    return current;
}

Settings::RandomSource &Source() {
    static Settings::RandomSource source = &RAND_bytes;
    return source;
}

// Random bytes, or nothing when the random source failed: a key made of whatever the buffer held (zeros)
// would be a key anyone can guess, so it is never made.
std::optional<std::vector<unsigned char>> RandomBytes(int count) {
    std::vector<unsigned char> raw(count, 0);
    // RAND_bytes answers 1 on success; other values count as failure, also for a replacement
    // source.
    if (Source()(raw.data(), count) != 1) {
        Log::Error("Settings: the system's random source failed; no secret is made");
        return std::nullopt;
    }
    return raw;
}

std::optional<std::string> RandomHex(int bytes) {
    auto raw = RandomBytes(bytes);
    if (!raw)
        return std::nullopt;
    static const char *hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : *raw) {
        // High half first, so byte 0x3f becomes "3f" and the text is twice as long as the byte
        // count.
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

std::optional<nlohmann::json> RandomTable() {
    auto raw = RandomBytes(Settings::SecretLength);
    if (!raw)
        return std::nullopt;
    nlohmann::json table = nlohmann::json::array();
    for (int i = 0; i < Settings::SecretLength; ++i) {
        // Codes 33..126: printable, no blank, so the secret survives any text handling.
        int code = 33 + (*raw)[i] % 94;
        // The entry is the code less its position: a raw byte of 100 at position 5 gives code 33 +
        // 6 = 39 and entry 34, and ValidTable gets 39 back as 5 + 34.
        table.push_back(code - i);
    }
    return table;
}

} // namespace

std::string Settings::DefaultPath(const std::string &dataDir) {
    return (std::filesystem::path(dataDir) / "settings.json").string();
}

bool Settings::ValidTable(const nlohmann::json &table) {
    if (!table.is_array() || table.size() != SecretLength) {
        return false;
    }
    for (int i = 0; i < SecretLength; ++i) {
        if (!table[i].is_number_integer()) {
            return false;
        }
        // Entries may be negative, as at position 18 with code 33, which is stored as 15 less than
        // zero plus 30; the range check is therefore on the sum.
        int code = i + table[i].get<int>();
        if (code < 33 || code > 126) {
            return false;
        }
    }
    return true;
}

std::optional<Settings> Settings::FromJson(const nlohmann::json &json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto table = json.find("secret_table");
    auto key = json.find("channel_key");
    // A client of another server holds only that server's secret table; the channel key is the local server's.
    bool keyOk = key == json.end() || (key->is_string() && key->get<std::string>().size() >= 16);
    if (table == json.end() || !ValidTable(*table) || !keyOk) {
        return std::nullopt;
    }
    Settings s;
    // The whole object is kept, so members this class does not know are still there when Save
    // writes it.
    s.json = json;
    s.secretTable = table->get<std::vector<int>>();
    if (key != json.end())
        s.channelKey = key->get<std::string>();
    return s;
}

Settings Settings::Generate() {
    auto table = RandomTable();
    auto key = RandomHex(32);
    if (!table || !key)
        throw std::runtime_error("Settings: the system's random source failed");
    // Both elements are pairs that begin with a string, so the list becomes a JSON object. The key
    // has 64 characters, above the 16 that FromJson requires.
    nlohmann::json json = {{"secret_table", *table}, {"channel_key", *key}};
    return *FromJson(json);
}

void Settings::SetRandomSource(RandomSource source) {
    Source() = source ? source : &RAND_bytes;
}

std::optional<Settings> Settings::Load(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text gives a discarded value; it is not an object, so FromJson
    // answers nothing.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    auto settings = FromJson(json);
    if (!settings) {
        Log::Error("Settings: " + path + " is damaged or incomplete (secret_table, channel_key)");
    }
    return settings;
}

std::optional<Settings> Settings::LoadOrCreate(const std::string &path, bool serverKeys) {
    std::error_code ec;
    nlohmann::json json = nlohmann::json::object();
    if (std::filesystem::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json = nlohmann::json::parse(text.str(), nullptr, false);
        // Catches text that did not parse as well, before anything is filled in, so a damaged file
        // is not replaced by fresh secrets.
        if (!json.is_object()) {
            Log::Error("Settings: " + path + " is not a JSON object; it is left as it is");
            return std::nullopt;
        }
    }
    bool changed = false;
    // Only an absent entry is made up. One that is present but bad stays and fails in FromJson
    // below, because a new value would silently replace a secret that others may share.
    if (!json.contains("secret_table")) {
        auto table = RandomTable();
        if (!table)
            return std::nullopt;
        json["secret_table"] = *table;
        changed = true;
    }
    if (serverKeys && !json.contains("channel_key")) {
        auto key = RandomHex(32);
        if (!key)
            return std::nullopt;
        json["channel_key"] = *key;
        changed = true;
    }
    // Checked before saving, so a rejected file is not rewritten.
    auto settings = FromJson(json);
    if (!settings) {
        Log::Error("Settings: " + path + " holds a bad secret_table or channel_key; it is left as it is");
        return std::nullopt;
    }
    // A complete file is not written again. When the save fails nothing is answered, so the caller
    // does not go on with a secret that would differ at the next start.
    if (changed && !settings->Save(path)) {
        return std::nullopt;
    }
    return settings;
}

bool Settings::Save(const std::string &path) const {
    std::string error;
    if (!WriteFileDurably(path, json.dump(2) + "\n", true, error)) {
        Log::Error("Settings: cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

void Settings::SetCurrent(std::optional<Settings> settings) {
    CurrentSlot() = std::move(settings);
}

// The pointer leads into the slot itself, so a later SetCurrent changes or ends the object it
// points to.
const Settings *Settings::Current() {
    auto &slot = CurrentSlot();
    return slot ? &*slot : nullptr;
}

} // namespace host
