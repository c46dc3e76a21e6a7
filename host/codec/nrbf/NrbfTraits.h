#pragma once
#include "host/codec/DateTime.h"
#include "host/codec/nrbf/Graph.h"
#include "host/codec/nrbf/NrbfCollections.h"
#include "host/codec/nrbf/NrbfError.h"

#include <concepts>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host::nrbf {

// The typed mapping. A type is mappable when NrbfTraits<T> is specialised with
//   static TypeRef Type();                      how a member or array element of T is declared
//   static Value Write(Graph &, const T &);     the member value (a primitive, or an object of the graph)
//   static void Read(const Value &, T &);       throws NrbfError when the value is not a T
// and optionally
//   static Value Box(Graph &, const T &);       the value standing alone (as a root or in an object slot)
// The game adds its own types (its value holders, for instance) by specialising it; reflected records
// and enumerations are mapped in host/reflect.
template <class T, class Enable = void> struct NrbfTraits;

template <class T>
concept Mappable = requires(Graph &g, const T &v, const Value &value, T &out) {
    { NrbfTraits<T>::Type() } -> std::convertible_to<TypeRef>;
    { NrbfTraits<T>::Write(g, v) } -> std::convertible_to<Value>;
    NrbfTraits<T>::Read(value, out);
};

template <Mappable T> Value BoxValue(Graph &graph, const T &value) {
    if constexpr (requires { NrbfTraits<T>::Box(graph, value); }) {
        return NrbfTraits<T>::Box(graph, value);
    } else {
        Value v = NrbfTraits<T>::Write(graph, value);
        if (const Primitive *p = v.AsPrimitive())
            return BoxPrimitive(graph, *p);
        return v;
    }
}

[[noreturn]] inline void ThrowMismatch(std::string_view expected, const Value &found) {
    throw NrbfError(fmt::format("NRBF: expected {}, found {}", expected, NrbfCollections::Describe(found)));
}

// Whole numbers of every width. Reading accepts any whole-number primitive (boxed or not) that fits.
template <class T>
struct NrbfTraits<
    T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                        !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>>> {
    static constexpr PrimitiveType Kind() {
        if constexpr (std::is_signed_v<T>) {
            return sizeof(T) == 1   ? PrimitiveType::SByte
                   : sizeof(T) == 2 ? PrimitiveType::Int16
                   : sizeof(T) == 4 ? PrimitiveType::Int32
                                    : PrimitiveType::Int64;
        } else {
            return sizeof(T) == 1   ? PrimitiveType::Byte
                   : sizeof(T) == 2 ? PrimitiveType::UInt16
                   : sizeof(T) == 4 ? PrimitiveType::UInt32
                                    : PrimitiveType::UInt64;
        }
    }
    static TypeRef Type() { return TypeRef::Primitive(Kind()); }
    static Value Write(Graph &, const T &v) {
        Primitive p;
        p.type = Kind();
        p.bits = std::is_signed_v<T> ? static_cast<uint64_t>(static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
        return p;
    }
    static void Read(const Value &value, T &out) {
        const Primitive *p = NrbfCollections::Unbox(value);
        if (!p || !p->IsInteger())
            ThrowMismatch(PrimitiveTypeName(Kind()), value);
        bool fits;
        if (p->IsSigned()) {
            int64_t v = p->AsInt64();
            fits = std::is_signed_v<T> ? v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                             v <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                       : v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<T>::max();
            if (fits)
                out = static_cast<T>(v);
        } else {
            uint64_t v = p->AsUInt64();
            fits = v <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            if (fits)
                out = static_cast<T>(v);
        }
        if (!fits)
            throw NrbfError(fmt::format("NRBF: {} value out of range of {}", PrimitiveTypeName(p->type),
                                        PrimitiveTypeName(Kind())));
    }
};

template <> struct NrbfTraits<bool> {
    static TypeRef Type() { return TypeRef::Primitive(PrimitiveType::Boolean); }
    static Value Write(Graph &, bool v) { return Primitive::Boolean(v); }
    static void Read(const Value &value, bool &out) {
        const Primitive *p = NrbfCollections::Unbox(value);
        if (!p || p->type != PrimitiveType::Boolean)
            ThrowMismatch("Boolean", value);
        out = p->bits != 0;
    }
};

template <> struct NrbfTraits<char32_t> {
    static TypeRef Type() { return TypeRef::Primitive(PrimitiveType::Char); }
    static Value Write(Graph &, char32_t v) { return Primitive::Char(v); }
    static void Read(const Value &value, char32_t &out) {
        const Primitive *p = NrbfCollections::Unbox(value);
        if (!p || p->type != PrimitiveType::Char)
            ThrowMismatch("Char", value);
        out = static_cast<char32_t>(p->bits);
    }
};

// Reals read from either width (and from whole numbers), as a float field of an older save might.
template <class T> struct NrbfTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr PrimitiveType Kind() { return sizeof(T) == 4 ? PrimitiveType::Single : PrimitiveType::Double; }
    static TypeRef Type() { return TypeRef::Primitive(Kind()); }
    static Value Write(Graph &, const T &v) {
        return sizeof(T) == 4 ? Primitive::Single(static_cast<float>(v)) : Primitive::Double(static_cast<double>(v));
    }
    static void Read(const Value &value, T &out) {
        const Primitive *p = NrbfCollections::Unbox(value);
        if (!p || (!p->IsReal() && !p->IsInteger()))
            ThrowMismatch(PrimitiveTypeName(Kind()), value);
        out = static_cast<T>(p->AsDouble());
    }
};

// A text. A null string reads as empty: our texts cannot hold "nothing", and an empty text is what
// every reader of a text field treats a missing one as.
template <> struct NrbfTraits<std::string> {
    static TypeRef Type() { return TypeRef::String(); }
    static Value Write(Graph &g, const std::string &v) { return g.NewString(v); }
    static void Read(const Value &value, std::string &out) {
        if (value.IsNull()) {
            out.clear();
        } else if (StringObject *s = value.AsString()) {
            out = s->value;
        } else if (const Primitive *p = value.AsPrimitive(); p && p->type == PrimitiveType::String) {
            out = p->text;
        } else {
            ThrowMismatch("a string", value);
        }
    }
};

// std::vector is a plain single-dimension array (T[]). Reading also takes a List`1, so a field may
// change between the two without losing saves.
template <class T> struct NrbfTraits<std::vector<T>, std::enable_if_t<Mappable<T>>> {
    static TypeRef Type() { return NrbfCollections::ArrayOf(NrbfTraits<T>::Type()); }
    static std::vector<Value> Items(Graph &g, const std::vector<T> &v) {
        std::vector<Value> items;
        items.reserve(v.size());
        for (const T &e : v)
            items.push_back(NrbfTraits<T>::Write(g, e));
        return items;
    }
    static Value Write(Graph &g, const std::vector<T> &v) {
        return NrbfCollections::MakeArray(g, NrbfTraits<T>::Type(), Items(g, v));
    }
    static void Read(const Value &value, std::vector<T> &out) {
        out.clear();
        NrbfCollections::ForEachElement(value, "array", [&](const Value &e) {
            T item{};
            NrbfTraits<T>::Read(e, item);
            out.push_back(std::move(item));
        });
    }
};

// The runtime's generic list (List`1 with _items, _size, _version): how saved lists are stored. It is a
// std::vector in every other respect.
template <class T> class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

template <class T> struct NrbfTraits<List<T>, std::enable_if_t<Mappable<T>>> {
    static TypeRef Type() { return NrbfCollections::ListType(NrbfTraits<T>::Type()); }
    static Value Write(Graph &g, const List<T> &v) {
        return NrbfCollections::MakeList(g, NrbfTraits<T>::Type(), NrbfTraits<std::vector<T>>::Items(g, v));
    }
    static void Read(const Value &value, List<T> &out) { NrbfTraits<std::vector<T>>::Read(value, out); }
};

// Maps of every kind are the runtime's Dictionary`2, pairs in the map's own order.
template <class Map> struct NrbfMapTraits {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static TypeRef Type() { return NrbfCollections::DictionaryType(NrbfTraits<K>::Type(), NrbfTraits<V>::Type()); }
    static Value Write(Graph &g, const Map &m) {
        std::vector<std::pair<Value, Value>> entries;
        entries.reserve(m.size());
        for (const auto &[k, v] : m)
            entries.emplace_back(NrbfTraits<K>::Write(g, k), NrbfTraits<V>::Write(g, v));
        return NrbfCollections::MakeDictionary(g, NrbfTraits<K>::Type(), NrbfTraits<V>::Type(), std::move(entries));
    }
    static void Read(const Value &value, Map &out) {
        out.clear();
        NrbfCollections::ForEachEntry(value, "dictionary", [&](const Value &k, const Value &v) {
            K key{};
            V mapped{};
            NrbfTraits<K>::Read(k, key);
            NrbfTraits<V>::Read(v, mapped);
            if (!out.emplace(std::move(key), std::move(mapped)).second)
                throw NrbfError("NRBF: a dictionary holds one key twice");
        });
    }
};

template <class K, class V, class... R>
struct NrbfTraits<std::map<K, V, R...>, std::enable_if_t<Mappable<K> && Mappable<V>>>
    : NrbfMapTraits<std::map<K, V, R...>> {};
template <class K, class V, class... R>
struct NrbfTraits<std::unordered_map<K, V, R...>, std::enable_if_t<Mappable<K> && Mappable<V>>>
    : NrbfMapTraits<std::unordered_map<K, V, R...>> {};
template <class K, class V, class... R>
struct NrbfTraits<tsl::ordered_map<K, V, R...>, std::enable_if_t<Mappable<K> && Mappable<V>>>
    : NrbfMapTraits<tsl::ordered_map<K, V, R...>> {};

template <class Set> struct NrbfSetTraits {
    using T = typename Set::value_type;
    static TypeRef Type() { return NrbfCollections::HashSetType(NrbfTraits<T>::Type()); }
    static Value Write(Graph &g, const Set &s) {
        std::vector<Value> items;
        items.reserve(s.size());
        for (const T &e : s)
            items.push_back(NrbfTraits<T>::Write(g, e));
        return NrbfCollections::MakeHashSet(g, NrbfTraits<T>::Type(), std::move(items));
    }
    static void Read(const Value &value, Set &out) {
        out.clear();
        NrbfCollections::ForEachElement(value, "set", [&](const Value &e) {
            T item{};
            NrbfTraits<T>::Read(e, item);
            out.insert(std::move(item));
        });
    }
};

template <class T, class... R>
struct NrbfTraits<std::set<T, R...>, std::enable_if_t<Mappable<T>>> : NrbfSetTraits<std::set<T, R...>> {};
template <class T, class... R>
struct NrbfTraits<std::unordered_set<T, R...>, std::enable_if_t<Mappable<T>>>
    : NrbfSetTraits<std::unordered_set<T, R...>> {};
template <class T, class... R>
struct NrbfTraits<tsl::ordered_set<T, R...>, std::enable_if_t<Mappable<T>>> : NrbfSetTraits<tsl::ordered_set<T, R...>> {
};

// A date as the format's DateTime primitive: ticks with the kind in the two top bits. Standing alone
// it is the runtime's System.DateTime record (ticks and dateData).
template <> struct NrbfTraits<host::DateTime> {
    static TypeRef Type() { return TypeRef::Primitive(PrimitiveType::DateTime); }
    static Value Write(Graph &, const host::DateTime &v) {
        return Primitive::DateTime(v.Ticks(), static_cast<int>(v.Kind()));
    }
    static void Read(const Value &value, host::DateTime &out) {
        const Primitive *p = NrbfCollections::Unbox(value);
        if (!p || (p->type != PrimitiveType::DateTime && p->type != PrimitiveType::UInt64))
            ThrowMismatch("DateTime", value);
        int kind = p->DateKind();
        if (kind == 3)
            kind = 2; // the runtime's second local kind (ambiguous daylight hour)
        try {
            out = host::DateTime(p->DateTicks(), static_cast<host::DateTimeKind>(kind));
        } catch (const std::exception &) {
            throw NrbfError(fmt::format("NRBF: DateTime ticks {} out of range", p->DateTicks()));
        }
    }
};

} // namespace host::nrbf
