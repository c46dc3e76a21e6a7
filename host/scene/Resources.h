#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Resources are found by their path under the resource roots (the build's packed resources first, then
// assets/resources/ of the source tree), with or without one of the usual extensions.
class Resources {
public:
    static const std::vector<std::filesystem::path> &Roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void ResetRoots();
    // A path that leaves the roots ("..", absolute) is refused.
    static std::optional<std::filesystem::path> Find(const std::string &path,
                                                     std::initializer_list<const char *> extensions = {});
    static std::optional<std::string> LoadBytes(const std::string &path,
                                                std::initializer_list<const char *> extensions = {".bytes", ".txt",
                                                                                                  ".json", ""});
    static bool IsSafePath(const std::string &path);
};

} // namespace host
