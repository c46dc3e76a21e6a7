#include "base/values/Xfloat.h"

#include "base/values/ValueText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace NuroGame {

std::optional<float> Xfloat::ConvertFromString(std::string_view text) const {
    text = ValueText::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text == "NaN")
        return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity")
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    // from_chars would also take "inf", "nan" and hexadecimal forms; a decimal text starts with a digit or ".".
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.'))
        return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (std::fabs(v) > FLT_MAX)
        return std::nullopt; // beyond the float range: a failed parse
    float f = static_cast<float>(v);
    return negative ? -f : f;
}

std::string Xfloat::ConvertToString(float value) const {
    return ValueText::FloatG7(value);
}

} // namespace NuroGame
