#pragma once
#include <string>
#include <string_view>

namespace host {

class Md5 {
public:
    // Lowercase hex of the 16-byte digest.
    static std::string Hex(std::string_view data);
    static std::string Bytes(std::string_view data);
};

} // namespace host
