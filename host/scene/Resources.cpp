/*
 * Turns a relative resource path into a file on disk by trying it, in order, under the directories
 * of one process-wide root list. Find refuses paths that fail IsSafePath, then returns the first
 * regular file it meets; LoadBytes reads that file whole. The list is built on first use and can
 * be swapped or rebuilt at run time.
 */
#include "host/scene/Resources.h"

#include <fstream>
#include <sstream>

namespace host {
namespace {
std::vector<std::filesystem::path> DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char *env = std::getenv("NURO_RESOURCES"); env && *env)
        roots.emplace_back(env);
    roots.emplace_back(NURO_RESOURCE_DIR);
    roots.emplace_back(std::filesystem::path(NURO_SOURCE_DIR) / "assets" / "resources");
    return roots;
}
std::vector<std::filesystem::path> &RootList() {
    static std::vector<std::filesystem::path> roots = DefaultRoots();
    return roots;
}
} // namespace

const std::vector<std::filesystem::path> &Resources::Roots() {
    return RootList();
}
void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    RootList() = std::move(roots);
}
void Resources::ResetRoots() {
    RootList() = DefaultRoots();
}

// The ".." test compares whole path parts, so "a..b/c" passes while "a/../b" is refused even
// though it would stay inside the root.
bool Resources::IsSafePath(const std::string &path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::filesystem::path p(path);
    for (auto &part : p)
        if (part == "..")
            return false;
    return true;
}

std::optional<std::filesystem::path> Resources::Find(const std::string &path,
                                                     std::initializer_list<const char *> extensions) {
    if (!IsSafePath(path))
        return std::nullopt;
    // Root order outranks extension order: x.txt in the first root wins over x.bytes in the
    // second.
    for (auto &root : RootList()) {
        if (extensions.size() == 0) {
            auto full = root / path;
            // The error_code overload makes an unreachable root count as a miss instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(full, ec))
                return full;
            continue;
        }
        for (const char *ext : extensions) {
            auto full = root / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(full, ec))
                return full;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadBytes(const std::string &path,
                                                std::initializer_list<const char *> extensions) {
    auto found = Find(path, extensions);
    if (!found)
        return std::nullopt;
    std::ifstream in(*found, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    // An empty file gives an empty string, not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

} // namespace host
