/*
 * Converts whole tables between packed bytes and rows, driven by the field list that TableFields
 * gives for the row type. FieldCodec knows the stored type, the writing and the reading of one
 * value; TableCodec applies it to the key and to each listed field. Decode goes from bytes through
 * an object graph to a map of rows, and Encode takes the opposite way. Reading matches members by
 * name while writing goes by position, so Info and WriteRow must walk the same list in the same
 * order.
 */
#pragma once
// How a table asset maps to rows: the asset's root is the runtime's Dictionary`2 from key to row, each
// row a class record "NuroGame.<Row>" of library "Assembly-CSharp" with one member per declared field,
// value holders class records with their one member InternalData.
#include <memory>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>
#include <type_traits>
#include <vector>

#include "core/values/Xbool.h"
#include "core/values/Xfloat.h"
#include "core/values/Xint.h"
#include "core/values/XvalueTraits.h"
#include "host/codec/nrbf/Nrbf.h"
#include "tables/framework/TableField.h"
#include "tables/framework/TableRow.h"

namespace NuroGame {

inline constexpr std::string_view kRowLibrary = kGameLibrary;

// The general case; enumerations and vectors have their own specialisations below. The second
// parameter exists only so that enable_if can pick the one for enumerations.
template <class T, class Enable = void> struct FieldCodec {
    // Primitives and texts: the host's typed mapping already knows them.
    static host::nrbf::TypeRef Type() { return host::nrbf::NrbfTraits<T>::Type(); }
    static host::nrbf::Value Write(host::nrbf::Graph& g, const T& v) { return host::nrbf::NrbfTraits<T>::Write(g, v); }
    static void Read(const host::nrbf::Value& value, T& out) { host::nrbf::NrbfTraits<T>::Read(value, out); }
};

// An enumeration field is stored as its underlying number; reading also takes the boxed form.
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static host::nrbf::TypeRef Type() { return host::nrbf::TypeRef::Primitive(host::nrbf::PrimitiveType::Int32); }
    // Written as Int32 whatever the enumeration's own underlying type is, in agreement with Type.
    static host::nrbf::Value Write(host::nrbf::Graph&, const E& v) {
        return host::nrbf::Primitive::Int32(static_cast<int32_t>(v));
    }
    // Anything that does not unbox to an integer throws, naming the enumeration. The number itself
    // is not checked against the enumerators.
    static void Read(const host::nrbf::Value& value, E& out) {
        const host::nrbf::Primitive* p = host::nrbf::NrbfCollections::Unbox(value);
        if (!p || !p->IsInteger()) host::nrbf::ThrowMismatch(EnumName<E>::value, value);
        out = static_cast<E>(p->AsInt64());
    }
};

// Elements go through their own FieldCodec, so arrays of enumerations or of arrays work without
// further code.
template <class T> struct FieldCodec<std::vector<T>> {
    static host::nrbf::TypeRef Type() { return host::nrbf::NrbfCollections::ArrayOf(FieldCodec<T>::Type()); }
    static host::nrbf::Value Write(host::nrbf::Graph& g, const std::vector<T>& v) {
        std::vector<host::nrbf::Value> items;
        items.reserve(v.size());
        for (const T& e : v) items.push_back(FieldCodec<T>::Write(g, e));
        // The element type is passed along with the items, so an empty vector is still stored as
        // an array of the right type.
        return host::nrbf::NrbfCollections::MakeArray(g, FieldCodec<T>::Type(), std::move(items));
    }
    static void Read(const host::nrbf::Value& value, std::vector<T>& out) {
        // Replaces what the vector held, so defaults of the row do not mix with the stored
        // elements.
        out.clear();
        host::nrbf::NrbfCollections::ForEachElement(value, "array", [&](const host::nrbf::Value& e) {
            T item{};
            FieldCodec<T>::Read(e, item);
            out.push_back(std::move(item));
        });
    }
};

template <class Row, class Key> class TableCodec {
public:
    using Map = tsl::ordered_map<Key, std::shared_ptr<const Row>>;

    static std::string ClassName() { return "NuroGame." + std::string(Row::TableName()); }

    // The description of the row class, built on first use and shared by all rows written
    // afterwards. Names and types come from two passes over one field list, so entry i of both
    // belongs to field i.
    static std::shared_ptr<const host::nrbf::ClassInfo> Info() {
        static auto info = [] {
            auto i = std::make_shared<host::nrbf::ClassInfo>();
            i->name = ClassName();
            i->library = std::string(kRowLibrary);
            std::apply(
                [&](const auto&... f) {
                    (i->memberNames.emplace_back(f.name), ...);
                    (i->memberTypes.push_back(FieldCodec<typename std::decay_t<decltype(f)>::ValueType>::Type()),
                     ...);
                },
                TableFields<Row>::List());
            return std::shared_ptr<const host::nrbf::ClassInfo>(i);
        }();
        return info;
    }

    // The rows of an asset in stored order; anything that is not a dictionary of this table's rows throws.
    static Map Decode(std::string_view bytes) {
        host::nrbf::Graph graph = host::nrbf::NrbfReader::Read(bytes);
        Map rows;
        host::nrbf::NrbfCollections::ForEachEntry(
            graph.root, "table dictionary", [&](const host::nrbf::Value& k, const host::nrbf::Value& v) {
                // The key comes from the dictionary entry and is not compared with the row's own
                // key field.
                Key key{};
                FieldCodec<Key>::Read(k, key);
                auto row = std::make_shared<Row>();
                ReadRow(v, *row);
                // emplace leaves the first row in place and reports false for a repeated key; that
                // is turned into an error here instead of losing a row silently.
                if (!rows.emplace(key, std::move(row)).second)
                    throw host::nrbf::NrbfError(ClassName() + ": one key stored twice");
            });
        return rows;
    }

    // Rows are handed on in the order of the vector. Keys are taken from the rows by KeyOf, so an
    // entry's key and its row's first field agree in what is written.
    static std::string Encode(const std::vector<Row>& rows) {
        host::nrbf::Graph graph;
        std::vector<std::pair<host::nrbf::Value, host::nrbf::Value>> entries;
        for (const Row& row : rows) entries.emplace_back(FieldCodec<Key>::Write(graph, KeyOf(row)), WriteRow(graph, row));
        graph.root = host::nrbf::NrbfCollections::MakeDictionary(graph, FieldCodec<Key>::Type(),
                                                                 host::nrbf::TypeRef::Class(ClassName(), std::string(kRowLibrary)),
                                                                 std::move(entries));
        return host::nrbf::NrbfWriter::Write(graph);
    }

    // The key must be the first field of the table's list. The reference points into the row and
    // is valid only as long as the row is.
    static const Key& KeyOf(const Row& row) { return row.*(std::get<0>(TableFields<Row>::List()).member); }

    static tsl::ordered_map<std::string, std::string> Fields(const Row& row);

private:
    // Members are looked up by name, so the asset may store them in another order, and extra ones
    // are ignored. A listed field that is missing throws instead of keeping its default, as does a
    // value that is no class record of this table's name.
    static void ReadRow(const host::nrbf::Value& value, Row& row) {
        host::nrbf::ClassObject* obj = value.AsClass();
        if (!obj || obj->Name() != ClassName()) host::nrbf::ThrowMismatch(ClassName(), value);
        std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    const host::nrbf::Value* member = obj->Member(field.name);
                    if (!member)
                        throw host::nrbf::NrbfError(ClassName() + " record lacks the field " + std::string(field.name));
                    FieldCodec<typename std::decay_t<decltype(field)>::ValueType>::Read(*member, row.*(field.member));
                };
                (one(f), ...);
            },
            TableFields<Row>::List());
    }

    static host::nrbf::Value WriteRow(host::nrbf::Graph& g, const Row& row) {
        host::nrbf::ClassObject* obj = g.NewClass(Info());
        size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                ((obj->values[i++] = FieldCodec<typename std::decay_t<decltype(f)>::ValueType>::Write(g, row.*(f.member))),
                 ...);
            },
            TableFields<Row>::List());
        return obj;
    }
};

} // namespace NuroGame
