#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::reflect {

// A reflected enumeration: its serialiser names and its enumerators. Made by NURO_REFLECT_ENUM.
struct EnumInfo {
    struct Entry {
        std::string name;
        int64_t value;
    };
    std::string name;
    std::string serialName; // "Game.Panel+Style": nested types are joined with '+'
    std::string library;
    std::vector<Entry> entries;

    const Entry *Find(std::string_view enumerator) const {
        for (const Entry &e : entries)
            if (e.name == enumerator)
                return &e;
        return nullptr;
    }
    const Entry *Find(int64_t value) const {
        for (const Entry &e : entries)
            if (e.value == value)
                return &e;
        return nullptr;
    }
};

} // namespace host::reflect
