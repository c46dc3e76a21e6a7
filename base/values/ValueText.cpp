#include "base/values/ValueText.h"

#include <cmath>
#include <cstdio>

namespace NuroGame {

std::string_view ValueText::Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ValueText::FloatG7(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0"; // negative zero prints as 0 too
    // %G follows the same rule as the general format: exponent form below 1E-05 and from 1E+07 on, trailing
    // zeros dropped, at least two exponent digits.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

} // namespace NuroGame
