/*
 * Reads a boolean from text, ignoring letter case and outer white space: " TRUE " gives true,
 * while "1" or empty text gives nullopt, which stays distinct from false.
 */
#include "base/values/Xbool.h"

#include "base/values/ValueText.h"

#include <cctype>

namespace NuroGame {

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The cast matters because tolower is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<bool> Xbool::ConvertFromString(std::string_view text) const {
    text = ValueText::Trim(text);
    if (SameLetters(text, "True"))
        return true;
    if (SameLetters(text, "False"))
        return false;
    return std::nullopt;
}

} // namespace NuroGame
