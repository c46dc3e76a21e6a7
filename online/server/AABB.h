#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace NuroGame {

// Seals the `data` field of the login and of profile writes, and holds the secret the replies are
// scrambled with. The secret is built afresh on every call from the 19-entry table of the settings file.
class AABB {
public:
    static std::string Secret();
    static std::string EncodeInterweaved(std::string_view source, std::string_view gid, std::string_view secret);
    static std::pair<std::string, std::string> Interweave(std::string_view s1, std::string_view s2);
    // MD5 hex of the ASCII form: a character outside ASCII counts as "?".
    static std::string MD5(std::string_view input);
    static std::string Encode(std::string_view src, std::string_view key);
};

} // namespace NuroGame
