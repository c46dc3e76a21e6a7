/*
 * Writes generated art into the output folder and gives way to authored files. Png and Json skip a
 * path that an earlier call recorded or that Authored finds among the assets, and otherwise record
 * it in the shared written_ set. Bytes writes its file unconditionally and records nothing.
 */
#include "Gen.h"

#include <cctype>
#include <fstream>

namespace art {
namespace fs = std::filesystem;

bool Gen::Authored(const std::string &path, std::initializer_list<const char *> extensions) const {
    std::error_code ec;
    for (const char *ext : extensions)
        if (fs::is_regular_file(assets / "resources" / (path + ext), ec))
            return true;
    return false;
}

void Gen::Png(const std::string &path, const Canvas &canvas) {
    if (written_.count(path) || Authored(path, {".png", ".jpg"}))
        return;
    if (!canvas.WritePng(out / (path + ".png")))
        failures.push_back(path + ".png could not be written");
    // Recorded even after a failed write, so later calls for this path return early and the
    // failure is listed once.
    written_.insert(path);
}

void Gen::Json(const std::string &path, const nlohmann::json &data) {
    if (written_.count(path) || Authored(path, {".json"}))
        return;
    fs::path file = out / (path + ".json");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream(file) << data.dump(1) << "\n";
    written_.insert(path);
}

void Gen::Bytes(const std::string &path, const std::string &bytes) {
    fs::path file = out / path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary) << bytes;
}

const nlohmann::json *Gen::CreatureRow(long long id) const {
    // The object test comes first because value() throws on other JSON types; a row without the
    // key counts as -1.
    for (const nlohmann::json &r : content.Rows("CreatureData"))
        if (r.is_object() && r.value("creatureID", -1LL) == id)
            return &r;
    return nullptr;
}

std::string LastName(const std::string &path) {
    // Without a slash, npos + 1 wraps to 0 and the whole string is returned.
    return path.substr(path.find_last_of('/') + 1);
}

std::string Folder(const std::string &path) {
    size_t at = path.find_last_of('/');
    return at == std::string::npos ? "" : path.substr(0, at);
}

bool StartsWith(const std::string &s, const std::string &prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string &s, const std::string &suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Lower(const std::string &s) {
    std::string out;
    // Unsigned, because isalnum is undefined for negative values. "Iron-Sword 2" gives
    // "ironsword2".
    for (unsigned char c : s)
        if (std::isalnum(c) || c == '_')
            out += char(std::tolower(c));
    return out;
}

} // namespace art
