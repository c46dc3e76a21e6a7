#pragma once
#include <optional>
#include <string>

namespace devserver {

// What a client may write into its profile: which keys (every key of the game's profile except those only the
// server sets) and, for each, the value the game itself stores there. Numbers are decimal within their range
// (amounts and levels never below 0; -1 only where the game writes it for "none"; flags 0 or 1), booleans "True" or
// "False", lists the game's own JSON shapes (with "|" for ":") and texts within a length. Anything else is refused, so
// a forged write cannot plant a balance of -5 or 10^18, a 100,000-character number or a list of any shape.
class ProfileRules {
public:
    static bool IsKeyName(const std::string &key);
    // Nothing when the client may write the value under the key; else why not, naming no value.
    static std::optional<std::string> Refusal(const std::string &key, const std::string &value);
};

} // namespace devserver
