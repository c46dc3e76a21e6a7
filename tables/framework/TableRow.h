#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>
#include <vector>

#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"

namespace NuroGame {

// The configuration tables all share this one reader. A row class derives from TableRow<Row, Key> and
// declares its fields with NURO_TABLE in its source file, which also instantiates the reader there, so
// callers only see these declarations.
//
// A table loads its whole asset "data/<Row>" the first time any operation touches it, and keeps it for
// the rest of the process. Rows are shared and read-only: every lookup of one key gets the same object.
template <class Row, class Key> class TableRow {
public:
    using KeyType = Key;

    // The row (or the talents' patched copy of it, for int keys), or null after logging the miss.
    static std::shared_ptr<const Row> GetData(const Key &key);
    // Every key in the asset's stored order; the list is the caller's own.
    static std::vector<Key> GetKeys();
    // Whether the table has the key; says nothing when it has not.
    static bool Contains(const Key &key);
    static int GetNum();
    // Field name -> value as text, in declared order; empty for a missing key.
    static tsl::ordered_map<std::string, std::string> GetDictionary(const Key &key);
    // Reads the table if its asset is there and sound and it is not read yet; silent otherwise, so its first
    // use reads it and reports what is wrong as ever.
    static void ReadAhead();
    // Tables are never written back: this only makes sure the table is loaded.
    static void SaveToFile(const std::string &path);

    static std::string_view TableName();
    // The packed asset of these rows, in this order (fixtures and tools write tables with it).
    static std::string Encode(const std::vector<Row> &rows);

private:
    class Reader;
    static Reader &Instance();
};

// Thrown to the caller whose operation first touched a table whose asset could not be loaded; the table
// then stays empty for the rest of the process.
class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace NuroGame
