#pragma once
#include "host/codec/nrbf/DirectReader.h"
#include "host/codec/nrbf/NrbfCollections.h"
#include "host/codec/nrbf/NrbfError.h"
#include "host/codec/nrbf/NrbfReader.h"
#include "host/reflect/Reflect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>
#include <vector>

namespace host::reflect {

// The rows of a table asset: a stream whose root is a Dictionary<K, R> of complete records of R.
template <class K, class R> struct RecordTable {
    std::vector<R> rows;                 // in stored order
    tsl::ordered_map<K, uint32_t> index; // key -> row, in stored order
};

namespace recordtable {

// A row read straight from the stream, which must have a member for every field.
template <class R> struct CompleteRow : nrbf::direct::Mapped<R> {
    static constexpr bool kDeferrable = true;
    static void Object(nrbf::DirectReader &r, uint8_t type, R &out) {
        if (!nrbf::direct::IsClassRecord(type))
            nrbf::DirectReader::GiveUp();
        nrbf::DirectClass c(r, r.ClassRecord(type));
        RecordOf<R>().ReadDirect(c, &out, true);
        c.Finish();
    }
};

template <class K, class R> struct Root {
    static constexpr bool kDeferrable = true;
    static void Object(nrbf::DirectReader &r, uint8_t type, nrbf::direct::Entries<K, R> &entries) {
        nrbf::direct::Dictionary<nrbf::direct::PairsValue<nrbf::DirectValue<K>, CompleteRow<R>, K, R>>(r, type,
                                                                                                       entries);
    }
};

} // namespace recordtable

// The same through the object graph: it reads every stream the format allows and words every error.
template <class K, ReflectedRecord R>
RecordTable<K, R> ReadRecordTableFromGraph(std::string_view bytes, const char *what) {
    const RecordInfo &record = RecordOf<R>();
    RecordTable<K, R> table;
    nrbf::Graph graph = nrbf::NrbfReader::Read(bytes);
    const nrbf::ClassInfo *checked = nullptr;
    nrbf::NrbfCollections::ForEachEntry(graph.root, what, [&](const nrbf::Value &k, const nrbf::Value &v) {
        K key{};
        nrbf::NrbfTraits<K>::Read(k, key);
        // Rows share their class layout, so the members are checked once per layout.
        if (const nrbf::ClassObject *obj = v.AsClass(); obj && obj->info.get() != checked) {
            for (const FieldInfo *f : record.Fields())
                if (obj->Name() == record.SerialName() && !obj->Member(f->Name()))
                    throw nrbf::NrbfError(record.SerialName() + " record lacks the field " + f->Name());
            checked = obj->info.get();
        }
        R &row = table.rows.emplace_back();
        record.ReadNrbf(v, &row);
        if (!table.index.emplace(key, static_cast<uint32_t>(table.rows.size() - 1)).second)
            throw nrbf::NrbfError(record.SerialName() + ": one key stored twice");
    });
    return table;
}

// Anything but a dictionary from K to complete records of R throws NrbfError (`what` names it in the
// message), so a table is never half filled from another table's stream. The rows are read straight
// from the stream where it has the shape our packer writes, else through the graph.
template <class K, ReflectedRecord R> RecordTable<K, R> ReadRecordTable(std::string_view bytes, const char *what) {
    {
        nrbf::direct::Entries<K, R> entries;
        if (nrbf::DirectReader::TryReadWith<recordtable::Root<K, R>>(bytes, entries)) {
            RecordTable<K, R> table;
            table.index.reserve(entries.keys.size());
            bool unique = true;
            for (size_t i = 0; i < entries.keys.size() && unique; ++i)
                unique = table.index.emplace(std::move(entries.keys[i]), static_cast<uint32_t>(i)).second;
            // A key stored twice is worded by the graph's reading.
            if (unique) {
                table.rows = std::move(entries.values);
                return table;
            }
        }
    }
    return ReadRecordTableFromGraph<K, R>(bytes, what);
}

} // namespace host::reflect
