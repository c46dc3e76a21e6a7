#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// The server's half of the game's sealing: it opens the sealed `data` field of a login or a profile write
// and scrambles every reply. Written apart from the client's code so that each checks the other.
class ServerSeal {
public:
    static std::string Secret(const std::vector<int> &table);
    static std::pair<std::string, std::string> Interweave(std::string_view s1, std::string_view s2);
    // The source text of a sealed field for that account id, or nothing when the field was not sealed
    // for it (bad numbers, wrong account, digest mismatch).
    static std::optional<std::string> Unseal(std::string_view sealed, std::string_view gid, std::string_view secret);
    // Base64 of the reply's UTF-8 bytes XORed with the secret.
    static std::string Scramble(std::string_view json, std::string_view secret);
    // MD5 hex of the text's ASCII form, each character outside ASCII counting as "?" (per UTF-16 unit).
    static std::string AsciiMd5(std::string_view text);
};

} // namespace devserver
