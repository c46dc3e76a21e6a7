#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The few digests and encodings the server needs, straight over OpenSSL.
class ServerCrypto {
public:
    static std::string Md5Hex(std::string_view bytes);
    static std::string HmacSha256Hex(std::string_view key, std::string_view data);
    static std::string Base64Encode(std::string_view bytes);
    static std::optional<std::string> Base64Decode(std::string_view text);
    // Lower-case hex of that many bytes from the system's random source; throws std::runtime_error (and logs)
    // when the source fails, so a failed draw never becomes a secret or a ticket.
    static std::string RandomHex(int bytes);
    // Compares without an early exit, so a token check tells an attacker nothing by its timing.
    static bool SameText(std::string_view a, std::string_view b);
};

} // namespace devserver
