#pragma once
#include <string>
#include <string_view>

namespace host {

// HMAC-SHA256; the local server signs login tokens with it.
class Hmac {
public:
    static std::string Sha256Hex(std::string_view key, std::string_view data);
    static std::string Sha256Bytes(std::string_view key, std::string_view data);
};

} // namespace host
