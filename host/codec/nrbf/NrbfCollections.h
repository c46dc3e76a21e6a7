#pragma once
#include "host/codec/nrbf/Graph.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host::nrbf {

// The runtime's collection records, built from already mapped elements. The typed mapping uses these,
// and so does anything that builds a stream without static types (the table packer).
class NrbfCollections {
public:
    // "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]"
    static std::string GenericName(std::string_view genericType, const std::vector<TypeRef> &arguments);

    // How a member holding an array of `element` is declared ("Game.Holder[]" as a class type,
    // int[] as a primitive array ...).
    static TypeRef ArrayOf(const TypeRef &element);
    static ArrayObject *MakeArray(Graph &graph, const TypeRef &element, std::vector<Value> items);

    static TypeRef ListType(const TypeRef &element);
    static ClassObject *MakeList(Graph &graph, const TypeRef &element, std::vector<Value> items);

    static TypeRef DictionaryType(const TypeRef &key, const TypeRef &value);
    static ClassObject *MakeDictionary(Graph &graph, const TypeRef &key, const TypeRef &value,
                                       std::vector<std::pair<Value, Value>> entries);

    static TypeRef HashSetType(const TypeRef &element);
    static ClassObject *MakeHashSet(Graph &graph, const TypeRef &element, std::vector<Value> items);

    // The elements of an array (any shape, row-major), a List`1 (its first _size items) or a
    // HashSet`1. Null gives nothing. Anything else throws NrbfError naming `what`.
    static void ForEachElement(const Value &value, const char *what, const std::function<void(const Value &)> &f);
    // The pairs of a Dictionary`2 in stored order. Null gives nothing.
    static void ForEachEntry(const Value &value, const char *what,
                             const std::function<void(const Value &key, const Value &value)> &f);

    // The bucket count the runtime's dictionary has after `count` additions: the HashSize it writes.
    static int32_t HashSize(size_t count);

    // "Int32", "class Game.Row", "null" ... for error messages.
    static std::string Describe(const Value &value);
    // The primitive inside a value: itself, or the one member of a boxed primitive or enumeration.
    static const Primitive *Unbox(const Value &value);
};

} // namespace host::nrbf
