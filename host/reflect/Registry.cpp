/*
 * Keeps one program-wide table of pointers to reflected records, which Add fills and Find searches
 * under either of a record's two names. The table owns no record, so a registered one must outlive
 * every lookup.
 */
#include "host/reflect/Registry.h"

#include "host/log/Log.h"

#include <map>

namespace host::reflect {
namespace {

struct Records {
    std::vector<const RecordInfo *> all;
    std::map<std::string, const RecordInfo *, std::less<>> byName;
};

// Built on first use: records register from static initialisers in any order.
Records &Table() {
    static Records records;
    return records;
}

} // namespace

bool Registry::Add(const RecordInfo &record) {
    Records &t = Table();
    // Both names are checked before anything is stored, so a refused record leaves the list and
    // the map unchanged.
    for (const std::string &name : {record.Name(), record.SerialName()}) {
        auto it = t.byName.find(name);
        if (it == t.byName.end())
            continue;
        if (it->second == &record)
            return true;
        Log::Error("reflect: two records are named " + name + "; the second is ignored");
        return false;
    }
    t.all.push_back(&record);
    t.byName.emplace(record.Name(), &record);
    t.byName.emplace(record.SerialName(), &record);
    return true;
}

const RecordInfo *Registry::Find(std::string_view name) {
    Records &t = Table();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

// Returns a copy of the list, so records added later do not appear in it.
std::vector<const RecordInfo *> Registry::All() {
    return Table().all;
}

} // namespace host::reflect
