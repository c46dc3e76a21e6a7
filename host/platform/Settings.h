#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace host {

// The settings file that the game and the local game server share: "settings.json" in the data folder.
// It holds the 19-entry table of the shared secret ("secret_table") and the server's own keys
// ("channel_key", the key of the stand-in channel's login tokens and payment notices; only the local server
// reads it, and a client of another server has none). Missing entries are made up afresh from random bytes
// the first time the file is read, so no key lives in the program or the repository.
class Settings {
public:
    static constexpr int SecretLength = 19;

    static std::string DefaultPath(const std::string &dataDir);
    // Reads the file and fills in what is missing (writing it back; the server's keys only with serverKeys);
    // a damaged file is reported and left untouched, and nothing is answered.
    static std::optional<Settings> LoadOrCreate(const std::string &path, bool serverKeys = true);
    // Reads the file as it is; nothing is answered when it is missing, damaged or incomplete.
    static std::optional<Settings> Load(const std::string &path);
    static std::optional<Settings> FromJson(const nlohmann::json &json);
    // A complete set of fresh values, not written anywhere (tests, tools); throws std::runtime_error when
    // the random source fails.
    static Settings Generate();
    // Where the fresh values come from (OpenSSL's RAND_bytes; null puts it back). A source that fails
    // (answers other than 1) makes no value at all: LoadOrCreate answers nothing and writes nothing.
    using RandomSource = int (*)(unsigned char *, int);
    static void SetRandomSource(RandomSource source);

    bool Save(const std::string &path) const;

    // Character i of the secret has the code i + entry i; every entry keeps it printable ASCII.
    const std::vector<int> &SecretTable() const { return secretTable; }
    // Empty in a client's file.
    const std::string &ChannelKey() const { return channelKey; }
    const nlohmann::json &Json() const { return json; }

    // The process-wide settings read at start; null before that.
    static void SetCurrent(std::optional<Settings> settings);
    static const Settings *Current();

private:
    static bool ValidTable(const nlohmann::json &table);
    nlohmann::json json = nlohmann::json::object();
    std::vector<int> secretTable;
    std::string channelKey;
};

} // namespace host
