#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace host {

// RFC 4648 Base64 with the standard alphabet and "=" fill, no line breaks. Saved values and value
// holders are Base64 text, so decoding is strict: a damaged value must read as damaged, not as
// something else.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // nullopt on a character outside the alphabet, a length that is not a multiple of 4, or bad fill.
    static std::optional<std::string> Decode(std::string_view text);
    // Throws std::runtime_error saying what was wrong with the text.
    static std::string DecodeOrThrow(std::string_view text);
};

} // namespace host
