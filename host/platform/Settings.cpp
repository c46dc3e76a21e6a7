#include "host/platform/Settings.h"

#include "host/log/Log.h"

#include <openssl/rand.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

std::optional<Settings> &CurrentSlot() {
    static std::optional<Settings> current;
    return current;
}

std::string RandomHex(int bytes) {
    std::vector<unsigned char> raw(bytes);
    RAND_bytes(raw.data(), bytes);
    static const char *hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

nlohmann::json RandomTable() {
    nlohmann::json table = nlohmann::json::array();
    for (int i = 0; i < Settings::SecretLength; ++i) {
        unsigned char b = 0;
        RAND_bytes(&b, 1);
        // Codes 33..126: printable, no blank, so the secret survives any text handling.
        int code = 33 + b % 94;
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
    s.json = json;
    s.secretTable = table->get<std::vector<int>>();
    if (key != json.end())
        s.channelKey = key->get<std::string>();
    return s;
}

Settings Settings::Generate() {
    nlohmann::json json = {{"secret_table", RandomTable()}, {"channel_key", RandomHex(32)}};
    return *FromJson(json);
}

std::optional<Settings> Settings::Load(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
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
        if (!json.is_object()) {
            Log::Error("Settings: " + path + " is not a JSON object; it is left as it is");
            return std::nullopt;
        }
    }
    bool changed = false;
    if (!json.contains("secret_table")) {
        json["secret_table"] = RandomTable();
        changed = true;
    }
    if (serverKeys && !json.contains("channel_key")) {
        json["channel_key"] = RandomHex(32);
        changed = true;
    }
    auto settings = FromJson(json);
    if (!settings) {
        Log::Error("Settings: " + path + " holds a bad secret_table or channel_key; it is left as it is");
        return std::nullopt;
    }
    if (changed && !settings->Save(path)) {
        return std::nullopt;
    }
    return settings;
}

bool Settings::Save(const std::string &path) const {
    std::error_code ec;
    std::filesystem::path target(path);
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out) {
            Log::Error("Settings: cannot write " + temp);
            return false;
        }
    }
    std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("Settings: cannot write " + path + ": " + ec.message());
        return false;
    }
    return true;
}

void Settings::SetCurrent(std::optional<Settings> settings) {
    CurrentSlot() = std::move(settings);
}

const Settings *Settings::Current() {
    auto &slot = CurrentSlot();
    return slot ? &*slot : nullptr;
}

} // namespace host
