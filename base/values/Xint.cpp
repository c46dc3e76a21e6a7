/*
 * Converts between an int and its decimal text, the two steps the base class's Value and Store
 * call when reading and writing a holder.
 */
#include "base/values/Xint.h"

#include "base/values/ValueText.h"

#include <charconv>

namespace NuroGame {

std::optional<int> Xint::ConvertFromString(std::string_view text) const {
    text = ValueText::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Refuses a second sign, as in "+-5", which from_chars would otherwise accept as -5.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    // Parsed as 64 bits so that -2147483648 fits before the sign goes on.
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Trailing characters fail the whole parse: "12x" gives nullopt, not 12.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

std::string Xint::ConvertToString(int value) const {
    return std::to_string(value);
}

} // namespace NuroGame
