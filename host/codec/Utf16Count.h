#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace host {

// UTF-8 text counted the way a UTF-16 string type counts it, for the sealing that the game and its server
// must agree on to the byte. A character is a lead byte and the bytes its length claims, taken as they stand;
// a byte that cannot lead, or a lead whose character runs past the end, is one character of its own, so
// broken text still splits into the same pieces on both sides.
class Utf16Count {
public:
    static std::vector<std::string_view> Characters(std::string_view text);
    // A character of four bytes (beyond the BMP) is two units; every other piece is one.
    static size_t Units(std::string_view character);
    // The whole text's length in units.
    static size_t Length(std::string_view text);
    // ASCII characters kept, every other character written as one "?" per unit ("a中😀" reads "a???").
    static std::string AsciiForm(std::string_view text);
};

} // namespace host
