/*
 * Walks folders of maps and JSON templates and returns what is wrong as a list of text lines,
 * empty when nothing is. Both checks take the files in sorted order, read each whole, and report
 * one that cannot be parsed before going on to the next. The map check gathers the object names of
 * the event groups and asks for a fixed run of birth points. The template check hands each object
 * tree to a recursive walk, which tests the strings of its components as paths into that same
 * tree.
 */
#include "EditorContentCheck.h"

#include "host/tmx/TmxData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace contentcheck {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The points are numbered from 0, so this count asks for birth0 to birth5.
constexpr int kBirthPoints = 6;

std::optional<std::string> ReadText(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Directory order is unspecified, so the list is sorted to give the problems a stable order that
// tests can compare. A root that is not a folder gives an empty list and so no problems.
std::vector<fs::path> FilesEndingIn(const fs::path &root, const std::string &ext) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return files;
    for (const auto &entry : fs::recursive_directory_iterator(root, ec))
        if (entry.is_regular_file() && entry.path().extension() == ext)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Measured from the parent so that the root folder's own name stays in front: a file in bad/Maps
// becomes Maps/room.tmx. The generic form keeps forward slashes on any platform.
std::string Relative(const fs::path &file, const fs::path &root) {
    return fs::relative(file, root.parent_path()).generic_string();
}

// With several children of one name the first is taken. The pointer refers into the given tree and
// lasts as long as it does.
const Json *Child(const Json &node, const std::string &name) {
    auto it = node.find("children");
    if (it == node.end() || !it->is_array())
        return nullptr;
    for (const Json &c : *it)
        if (c.is_object() && c.value("name", std::string()) == name)
            return &c;
    return nullptr;
}

// Follows a path of child names ("Box/close") from node; false when a step is missing.
bool Leads(const Json &node, const std::string &path) {
    const Json *at = &node;
    size_t start = 0;
    // For "Box/close" the first round finds Box and moves start to 4, the second finds close and
    // sees no further slash, so the path holds.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = Child(*at, step);
        if (!at)
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
    return true;
}

// Appends to the caller's list through a reference, so that list has to outlive the walk.
class TemplateWalk {
public:
    TemplateWalk(std::string file, std::vector<std::string> &problems) : file_(std::move(file)), problems_(problems) {}

    // Handles an object's own components before its children, so a parent's problems come ahead of
    // those below it. An empty where marks the root.
    void Object(const Json &node, const std::string &where) {
        if (!node.is_object())
            return;
        const std::string here =
            where.empty() ? node.value("name", std::string("?")) : where + "/" + node.value("name", std::string("?"));
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const Json &component : *it)
                if (component.is_object())
                    for (auto p = component.begin(); p != component.end(); ++p)
                        Value(node, here, component.value("type", std::string("?")), p.key(), p.value());
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const Json &child : *it)
                Object(child, here);
    }

private:
    void Value(const Json &owner, const std::string &where, const std::string &type, const std::string &key,
               const Json &value) {
        // A list of references is checked entry by entry under the same key. Numbers, flags and
        // nested objects fall out at the string test below.
        if (value.is_array()) {
            for (const Json &v : value)
                Value(owner, where, type, key, v);
            return;
        }
        if (!value.is_string())
            return;
        const std::string path = value.get<std::string>();
        const size_t slash = path.find('/');
        // A path into the template starts at one of the object's children; anything else (a resource path,
        // a text) is not a reference to a part.
        if (slash == std::string::npos || !Child(owner, path.substr(0, slash)))
            return;
        // The first step is known to exist here, so a failure lies further down: with a child Box,
        // "Box/clsoe" is a broken reference, while "Images/x" was left alone above.
        if (!Leads(owner, path))
            problems_.push_back(file_ + ": " + where + " " + type + "." + key + " names \"" + path +
                                "\", which the template lacks");
    }

    std::string file_;
    std::vector<std::string> &problems_;
};

} // namespace

std::vector<std::string> EditorContentCheck::MapBirthPoints(const fs::path &maps) {
    std::vector<std::string> problems;
    for (const fs::path &file : FilesEndingIn(maps, ".tmx")) {
        const std::string name = Relative(file, maps);
        std::optional<std::string> text = ReadText(file);
        // A file that cannot be opened and one that does not parse both end up empty here and
        // share one message.
        std::optional<host::TmxData> tmx = text ? host::TmxData::Parse(*text, name) : std::nullopt;
        if (!tmx) {
            problems.push_back(name + ": does not read as a map");
            continue;
        }
        std::set<std::string> events;
        for (const host::TmxObjectGroup &g : tmx->groups)
            if (g.name == "event")
                for (const host::TmxObject &o : g.objects)
                    events.insert(o.name);
        for (int n = 0; n < kBirthPoints; ++n)
            if (!events.count("birth" + std::to_string(n)))
                problems.push_back(name + ": no birth point event/birth" + std::to_string(n));
    }
    return problems;
}

std::vector<std::string> EditorContentCheck::TemplateReferences(const fs::path &resources) {
    std::vector<std::string> problems;
    for (const fs::path &file : FilesEndingIn(resources, ".json")) {
        const std::string name = Relative(file, resources);
        std::optional<std::string> text = ReadText(file);
        // Parsing with exceptions off gives a discarded value for bad JSON, so one broken file
        // does not stop the walk. An unreadable file leaves a plain null instead, which is why the
        // text is tested as well.
        Json root = text ? Json::parse(*text, nullptr, false) : Json();
        if (root.is_discarded() || !text) {
            problems.push_back(name + ": does not read as JSON");
            continue;
        }
        // Only object trees are templates; armatures and other data files share the extension.
        if (!root.is_object() || (!root.contains("components") && !root.contains("children")))
            continue;
        TemplateWalk(name, problems).Object(root, "");
    }
    return problems;
}

} // namespace contentcheck
