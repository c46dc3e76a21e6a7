/*
 * Turns dotted version text into numbers and compares two versions numerically, so 1.10 ranks
 * above 1.9.
 */
#include "online/live/VersionText.h"

#include <algorithm>
#include <cctype>

namespace NuroGame {

std::optional<std::vector<int>> VersionText::Parse(const std::string &text) {
    std::vector<int> parts;
    size_t at = 0;
    while (true) {
        size_t dot = text.find('.', at);
        std::string piece = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        // Nine digits at most keeps stoi within a 32-bit int. The empty check rejects "1..2" and
        // also "1.", whose last piece is empty.
        if (piece.empty() || piece.size() > 9 ||
            !std::all_of(piece.begin(), piece.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        parts.push_back(std::stoi(piece));
        if (dot == std::string::npos)
            break;
        at = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    return parts;
}

bool VersionText::IsLower(const std::string &version, const std::string &required) {
    auto have = Parse(version);
    auto need = Parse(required);
    if (!have || !need)
        return false;
    size_t n = std::max(have->size(), need->size());
    // Padding makes 1.2 equal to 1.2.0; unpadded, the vector comparison would call the shorter one
    // lower.
    have->resize(n, 0);
    need->resize(n, 0);
    return *have < *need;
}

} // namespace NuroGame
