#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace NuroGame {

// The version record on the content server ("version_xiao.json"): where the game and log servers are and
// which build is under review. Missing members read as empty texts or 0; other members are ignored.
struct VersionStruct {
    std::string URL;
    std::string ReviewURL;
    std::string ReviewChannelVersion;
    std::string LogURL;
    int Logid = 0;
    std::string Notice;

    // Nothing when the text is no JSON object or a member has the wrong kind.
    static std::optional<VersionStruct> Parse(const std::string &text);
};

} // namespace NuroGame
