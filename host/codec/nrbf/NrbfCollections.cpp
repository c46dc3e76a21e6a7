/*
 * Builds the runtime's own records for arrays, lists, dictionaries and hash sets inside a Graph,
 * and walks such records back into plain elements or pairs. On the way out, a Make method takes
 * mapped elements, gets a class layout from a shared cache, adds the objects to the graph and
 * moves the elements in. Member values are set by position, so the name list, the type list and
 * the value indexes of a record must change together. On the way in, the ForEach methods recognize
 * a collection by its class name and hand its contents to a callback, throwing NrbfError when the
 * shape is wrong.
 */
#include "host/codec/nrbf/NrbfCollections.h"

#include "host/codec/nrbf/NrbfError.h"

#include <fmt/format.h>
#include <map>
#include <mutex>

namespace host::nrbf {
namespace {

// Layouts are shared by every record of one type so the writer emits each class layout once.
std::shared_ptr<const ClassInfo> Layout(const std::string &name, std::vector<std::string> members,
                                        std::vector<TypeRef> types) {
    static std::map<std::string, std::shared_ptr<const ClassInfo>> cache;
    // The member names belong in the key because one class name can have two layouts: a dictionary
    // or hash set with entries has one member more than an empty one. The types are not in the
    // key, so they must follow from the name and the members.
    std::string key = name;
    for (auto &m : members)
        key += "|" + m;
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    auto info = std::make_shared<ClassInfo>();
    info->name = name;
    info->memberNames = std::move(members);
    info->memberTypes = std::move(types);
    cache.emplace(key, info);
    return info;
}

// Each call adds a new comparer object to the graph; only its layout, which has no members, is
// shared.
ClassObject *Comparer(Graph &graph, const TypeRef &key) {
    // The default comparer of the runtime for keys of our kinds; it has no state.
    auto info =
        Layout(NrbfCollections::GenericName("System.Collections.Generic.GenericEqualityComparer`1", {key}), {}, {});
    return graph.NewClass(info);
}

// Declared type of the Comparer member. It must spell the same class name that Comparer gives the
// object itself.
TypeRef ComparerType(const TypeRef &key) {
    return TypeRef::SystemClass(
        NrbfCollections::GenericName("System.Collections.Generic.GenericEqualityComparer`1", {key}));
}

[[noreturn]] void Mismatch(const char *what, const std::string &expected, const Value &found) {
    throw NrbfError(fmt::format("NRBF: {}: expected {}, found {}", what, expected, NrbfCollections::Describe(found)));
}

// A string shorter than the prefix simply compares unequal. Callers end the prefix before the type
// arguments, so a list of any element type matches.
bool StartsWith(const std::string &s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// Each argument gets its own brackets because a qualified name contains commas itself. An empty
// argument list would give a bare "[]", which reads as an array suffix, so pass at least one.
std::string NrbfCollections::GenericName(std::string_view genericType, const std::vector<TypeRef> &arguments) {
    std::string out(genericType);
    out += "[";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i)
            out += ",";
        out += "[" + arguments[i].QualifiedName() + "]";
    }
    out += "]";
    return out;
}

// The default case takes system classes and also the array kinds, so an array of arrays is
// declared as a system class whose name gains one more "[]". A library class keeps its library,
// since the array type is found there too.
TypeRef NrbfCollections::ArrayOf(const TypeRef &element) {
    switch (element.binary) {
    case BinaryType::Primitive:
        return TypeRef::PrimitiveArray(element.primitive);
    case BinaryType::String:
        return TypeRef::StringArray();
    case BinaryType::Object:
        return TypeRef::ObjectArray();
    case BinaryType::Class:
        return TypeRef::Class(element.name + "[]", element.library);
    default:
        return TypeRef::SystemClass(element.name + "[]");
    }
}

// The array starts with length 0 and then takes over the vector, so no slots are allocated twice.
// Jagged elements are told by their kind or by a name ending in "[]". A list of arrays is not one
// of them: its generic name ends in "]]".
ArrayObject *NrbfCollections::MakeArray(Graph &graph, const TypeRef &element, std::vector<Value> items) {
    ArrayObject *a = graph.NewArray(element, 0);
    // Must come before the move below, which empties items.
    a->lengths = {static_cast<int32_t>(items.size())};
    // An array of arrays is a jagged array in the format's terms.
    if (element.binary == BinaryType::PrimitiveArray || element.binary == BinaryType::StringArray ||
        element.binary == BinaryType::ObjectArray ||
        (element.name.size() > 2 && element.name.compare(element.name.size() - 2, 2, "[]") == 0))
        a->shape = ArrayShape::Jagged;
    a->values = std::move(items);
    return a;
}

TypeRef NrbfCollections::ListType(const TypeRef &element) {
    return TypeRef::SystemClass(GenericName("System.Collections.Generic.List`1", {element}));
}

// The class name comes from ListType, so the object and a member declared with ListType agree.
ClassObject *NrbfCollections::MakeList(Graph &graph, const TypeRef &element, std::vector<Value> items) {
    auto info =
        Layout(ListType(element).name, {"_items", "_size", "_version"},
               {ArrayOf(element), TypeRef::Primitive(PrimitiveType::Int32), TypeRef::Primitive(PrimitiveType::Int32)});
    ClassObject *list = graph.NewClass(info);
    // Taken now because items is moved into the array before _size is set.
    auto size = static_cast<int32_t>(items.size());
    // Capacity is exactly the size; _version only guards enumeration in the runtime, so 0 is as good as any.
    list->values[0] = MakeArray(graph, element, std::move(items));
    list->values[1] = Primitive::Int32(size);
    list->values[2] = Primitive::Int32(0);
    return list;
}

TypeRef NrbfCollections::DictionaryType(const TypeRef &key, const TypeRef &value) {
    return TypeRef::SystemClass(GenericName("System.Collections.Generic.Dictionary`2", {key, value}));
}

// Keys are not checked for duplicates; the entries are written as given and in their order. The
// keys and values are moved out of entries, but its size stays usable.
ClassObject *NrbfCollections::MakeDictionary(Graph &graph, const TypeRef &key, const TypeRef &value,
                                             std::vector<std::pair<Value, Value>> entries) {
    auto pairType = TypeRef::SystemClass(GenericName("System.Collections.Generic.KeyValuePair`2", {key, value}));
    auto pairInfo = Layout(pairType.name, {"key", "value"}, {key, value});
    // Decides both the layout and whether slot 3 exists, so the two tests of it below must stay in
    // step: an empty dictionary has only slots 0 to 2.
    bool empty = entries.empty();
    std::vector<std::string> members = {"Version", "Comparer", "HashSize"};
    std::vector<TypeRef> types = {TypeRef::Primitive(PrimitiveType::Int32), ComparerType(key),
                                  TypeRef::Primitive(PrimitiveType::Int32)};
    // An empty dictionary of the runtime has no buckets and writes no pairs member at all.
    if (!empty) {
        members.push_back("KeyValuePairs");
        types.push_back(ArrayOf(pairType));
    }
    auto info = Layout(DictionaryType(key, value).name, std::move(members), std::move(types));
    ClassObject *dict = graph.NewClass(info);
    // Version is the number of entries, as if each had been added once. With 4 entries, Version is
    // 4 and HashSize is 7.
    dict->values[0] = Primitive::Int32(static_cast<int32_t>(entries.size()));
    dict->values[1] = Comparer(graph, key);
    dict->values[2] = Primitive::Int32(HashSize(entries.size()));
    if (!empty) {
        std::vector<Value> pairs;
        pairs.reserve(entries.size());
        for (auto &[k, v] : entries) {
            // The flag marks the pair as inlined: it is a value type, written where it is used and
            // not as a separate record.
            ClassObject *pair = graph.NewClass(pairInfo, true);
            pair->values[0] = std::move(k);
            pair->values[1] = std::move(v);
            pairs.emplace_back(pair);
        }
        dict->values[3] = MakeArray(graph, pairType, std::move(pairs));
    }
    return dict;
}

TypeRef NrbfCollections::HashSetType(const TypeRef &element) {
    return TypeRef::SystemClass(GenericName("System.Collections.Generic.HashSet`1", {element}));
}

// Same scheme as MakeDictionary, but the bucket count goes under the name Capacity and the
// elements stand in the array directly, without pairs.
ClassObject *NrbfCollections::MakeHashSet(Graph &graph, const TypeRef &element, std::vector<Value> items) {
    bool empty = items.empty();
    std::vector<std::string> members = {"Version", "Comparer", "Capacity"};
    std::vector<TypeRef> types = {TypeRef::Primitive(PrimitiveType::Int32), ComparerType(element),
                                  TypeRef::Primitive(PrimitiveType::Int32)};
    if (!empty) {
        members.push_back("Elements");
        types.push_back(ArrayOf(element));
    }
    auto info = Layout(HashSetType(element).name, std::move(members), std::move(types));
    ClassObject *set = graph.NewClass(info);
    // Both counts are read from items before it is moved into the array at the end.
    set->values[0] = Primitive::Int32(static_cast<int32_t>(items.size()));
    set->values[1] = Comparer(graph, element);
    set->values[2] = Primitive::Int32(HashSize(items.size()));
    if (!empty)
        set->values[3] = MakeArray(graph, element, std::move(items));
    return set;
}

void NrbfCollections::ForEachElement(const Value &value, const char *what,
                                     const std::function<void(const Value &)> &f) {
    if (value.IsNull())
        return;
    if (ArrayObject *a = value.AsArray()) {
        for (const Value &v : a->values)
            f(v);
        return;
    }
    ClassObject *c = value.AsClass();
    if (c && StartsWith(c->Name(), "System.Collections.Generic.List`1")) {
        // The backing array may be longer than the list: with 4 slots and a _size of 3, only the
        // first 3 reach the callback.
        const Value *items = c->Member("_items");
        const Value *size = c->Member("_size");
        const Primitive *n = size ? Unbox(*size) : nullptr;
        if (!items || !n || !n->IsInteger())
            Mismatch(what, "a list with _items and _size", value);
        if (items->IsNull())
            return;
        ArrayObject *a = items->AsArray();
        // The sign is tested first, since a negative size cast to unsigned would become a huge
        // number. All checks on the list are done before the first callback.
        if (!a || n->AsInt64() < 0 || static_cast<uint64_t>(n->AsInt64()) > a->values.size())
            Mismatch(what, "list items as long as its size", value);
        for (int64_t i = 0; i < n->AsInt64(); ++i)
            f(a->values[i]);
        return;
    }
    if (c && StartsWith(c->Name(), "System.Collections.Generic.HashSet`1")) {
        // A set without the Elements member is an empty one, as MakeHashSet writes it. Otherwise
        // the member is walked by this same method, which takes the array case.
        const Value *elements = c->Member("Elements");
        if (elements)
            ForEachElement(*elements, what, f);
        return;
    }
    Mismatch(what, "an array or a list", value);
}

// The callback runs as pairs are checked, so when a later pair is malformed the earlier ones have
// already been delivered before NrbfError is thrown.
void NrbfCollections::ForEachEntry(const Value &value, const char *what,
                                   const std::function<void(const Value &, const Value &)> &f) {
    if (value.IsNull())
        return;
    ClassObject *c = value.AsClass();
    if (!c || !StartsWith(c->Name(), "System.Collections.Generic.Dictionary`2"))
        Mismatch(what, "a dictionary", value);
    const Value *pairs = c->Member("KeyValuePairs");
    // A missing member is how an empty dictionary is stored, so it is no error.
    if (!pairs || pairs->IsNull())
        return;
    ArrayObject *a = pairs->AsArray();
    if (!a)
        Mismatch(what, "an array of key-value pairs", *pairs);
    for (const Value &p : a->values) {
        ClassObject *pair = p.AsClass();
        const Value *k = pair ? pair->Member("key") : nullptr;
        const Value *v = pair ? pair->Member("value") : nullptr;
        if (!k || !v)
            Mismatch(what, "a key-value pair", p);
        f(*k, *v);
    }
}

// For 10 entries the size goes 3, 7 (first prime from 6), 17 (first prime from 14), and 17 holds
// them. A count of 3 still fits the first size and gives 3.
int32_t NrbfCollections::HashSize(size_t count) {
    static const int32_t primes[] = {
        3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
        131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
        1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
        108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
        968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    auto prime = [](int64_t min) -> int64_t {
        for (int32_t p : primes)
            if (p >= min)
                return p;
        // Past the end of the table, primes are searched by trial division. Starting from an odd
        // number and stepping by 2 means even divisors need no test.
        for (int64_t c = min | 1;; c += 2) {
            bool isPrime = true;
            for (int64_t d = 3; d * d <= c; d += 2)
                if (c % d == 0) {
                    isPrime = false;
                    break;
                }
            if (isPrime)
                return c;
        }
    };
    if (count == 0)
        return 0;
    // Filled one addition at a time: three buckets first, then the next prime past double on each resize.
    int64_t size = 3;
    while (static_cast<int64_t>(count) > size)
        size = prime(2 * size);
    return static_cast<int32_t>(size);
}

std::string NrbfCollections::Describe(const Value &value) {
    if (value.IsNull())
        return "null";
    if (const Primitive *p = value.AsPrimitive())
        return std::string(PrimitiveTypeName(p->type));
    if (value.AsString())
        return "a string";
    if (ClassObject *c = value.AsClass())
        return "class " + c->Name();
    return "an array";
}

// Gives null when there is no primitive inside, so callers must check. The result points into the
// value or its graph object and lives no longer than that.
const Primitive *NrbfCollections::Unbox(const Value &value) {
    if (const Primitive *p = value.AsPrimitive())
        return p;
    ClassObject *c = value.AsClass();
    if (!c)
        return nullptr;
    if (c->values.size() == 1 && (c->info->memberNames[0] == "m_value" || c->info->memberNames[0] == "value__"))
        return c->values[0].AsPrimitive();
    // A DateTime record is found by name because its member is neither m_value nor value__. What
    // comes back is the raw UInt64 and not a DateTime primitive, so the caller must interpret it.
    if (c->Name() == "System.DateTime")
        if (const Value *d = c->Member("dateData")) {
            const Primitive *p = d->AsPrimitive();
            return p && p->type == PrimitiveType::UInt64 ? p : nullptr;
        }
    return nullptr;
}

} // namespace host::nrbf
