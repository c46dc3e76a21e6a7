#pragma once
#include <string>
#include <string_view>

namespace host {

class Sha256 {
public:
    // Lowercase hex of the 32-byte digest.
    static std::string Hex(std::string_view data);
    static std::string Bytes(std::string_view data);
};

} // namespace host
