#pragma once
#include <optional>
#include <string>
#include <vector>

namespace NuroGame {

// App versions as the game writes them: two to four whole numbers separated by dots.
class VersionText {
public:
    // The numbers, or nullopt when the text is not such a version.
    static std::optional<std::vector<int>> Parse(const std::string &text);
    // True when `version` is lower than `required`, number by number (a missing number counts as 0).
    // A text that is not a version is never lower, so an unreadable requirement does not lock a reward away.
    static bool IsLower(const std::string &version, const std::string &required);
};

} // namespace NuroGame
