#pragma once
#include "host/reflect/RecordInfo.h"

#include <string_view>
#include <vector>

namespace host::reflect {

// Every reflected record of the program, found by class name: the table override layer and the
// table packer look row classes up here. NURO_REFLECT registers a record when the program starts.
class Registry {
public:
    // Registering the same record again does nothing; another record under a name already taken is
    // refused with an error in the log.
    static bool Add(const RecordInfo &record);
    // By C++ class name ("LootRow") or by serialiser name ("Game.LootRow"); null when unknown.
    static const RecordInfo *Find(std::string_view name);
    // In registration order.
    static std::vector<const RecordInfo *> All();
};

} // namespace host::reflect
