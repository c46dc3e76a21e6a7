/*
 * Keeps one process-wide map of table descriptions, ordered by name, which registration fills and
 * the lookups, listing and read-ahead walk. Find and All hand out pointers into that map; entries
 * are not erased here and map nodes do not move, so the pointers survive later additions.
 */
#include "tables/framework/TableRegistry.h"

#include "host/scene/Ahead.h"

#include <algorithm>
#include <map>

namespace NuroGame {

namespace {
// Built on first call, so a table may register during static initialisation whatever the order of
// source files.
std::map<std::string, TableInfo, std::less<>> &Tables() {
    static std::map<std::string, TableInfo, std::less<>> tables;
    return tables;
}
} // namespace

int TableInfo::FindField(std::string_view field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field)
            return static_cast<int>(i);
    return -1;
}

std::string_view TableInfo::KeyTypeName() const {
    switch (keyKind) {
    case TableKeyKind::Int:
        return "int";
    case TableKeyKind::Text:
        return "text";
    case TableKeyKind::Float:
        return "float";
    }
    return "int";
}

bool TableRegistry::Add(TableInfo info) {
    // The key needs its own copy because info is moved away in the next statement. A second table
    // of the same name is refused with false and the first stays.
    std::string name = info.name;
    return Tables().emplace(std::move(name), std::move(info)).second;
}

const TableInfo *TableRegistry::Find(std::string_view name) {
    auto it = Tables().find(name);
    return it == Tables().end() ? nullptr : &it->second;
}

std::vector<const TableInfo *> TableRegistry::All() {
    std::vector<const TableInfo *> all;
    for (const auto &[name, info] : Tables())
        all.push_back(&info);
    return all;
}

void TableRegistry::ReadAllAhead() {
    for (const auto &[name, info] : Tables())
        if (info.readAhead)
            host::Ahead::Add("table " + name, info.readAhead);
}

} // namespace NuroGame
