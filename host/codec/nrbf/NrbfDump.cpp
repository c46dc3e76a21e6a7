/*
 * Walks a Graph from its root and turns it into ordered JSON for reading by people. One Dumper
 * serves one call and remembers the classes and arrays it has met, so that a shared or cyclic
 * object is written out once and referred to by number afterwards.
 */
#include "host/codec/nrbf/NrbfDump.h"

#include <cmath>
#include <unordered_map>

namespace host::nrbf {
namespace {

using Json = nlohmann::ordered_json;

class Dumper {
public:
    // Strings and primitives return before the bookkeeping, so they get no id and are repeated in
    // full wherever they occur.
    Json Dump(const Value &v, int depth) {
        if (v.IsNull())
            return nullptr;
        if (const Primitive *p = v.AsPrimitive())
            return DumpPrimitive(*p);
        if (StringObject *s = v.AsString())
            return s->value;
        // The address is the object's identity: two equal objects at different addresses print
        // separately.
        const void *object =
            v.AsClass() ? static_cast<const void *>(v.AsClass()) : static_cast<const void *>(v.AsArray());
        // Shared objects (and cycles) print once.
        auto [it, fresh] = seen_.emplace(object, static_cast<int>(seen_.size()) + 1);
        // Past depth 200 even a new object becomes a bare $ref, which bounds the recursion. It
        // still counts as met and will not be expanded later.
        if (!fresh || depth > 200)
            return Json{{"$ref", it->second}};
        if (ClassObject *c = v.AsClass()) {
            Json out = Json::object();
            // The id has to be read before the recursion below, which adds to seen_ and may rehash
            // it, making the iterator invalid.
            out["$id"] = it->second;
            out["$class"] = c->info->name;
            if (!c->info->library.empty())
                out["$library"] = c->info->library;
            for (size_t i = 0; i < c->values.size(); ++i)
                out[c->info->memberNames[i]] = Dump(c->values[i], depth + 1);
            return out;
        }
        ArrayObject *a = v.AsArray();
        Json out = Json::object();
        out["$id"] = it->second;
        out["$array"] = a->element.name;
        // Items are a flat list in stored order, so the lengths are needed to recover the
        // dimensions when there is more than one.
        if (a->lengths.size() > 1)
            out["lengths"] = a->lengths;
        Json items = Json::array();
        for (const Value &e : a->values)
            items.push_back(Dump(e, depth + 1));
        out["items"] = std::move(items);
        return out;
    }

private:
    static Json DumpPrimitive(const Primitive &p) {
        switch (p.type) {
        case PrimitiveType::Boolean:
            return p.bits != 0;
        case PrimitiveType::Single:
        case PrimitiveType::Double: {
            double d = p.AsDouble();
            if (std::isfinite(d))
                return d;
            // JSON has no NaN or infinity, so these become an object with the type name as key and
            // the value as text.
            return Json{{std::string("$") + std::string(PrimitiveTypeName(p.type)),
                         std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity")}};
        }
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            // Signed and unsigned types are kept apart so that a UInt64 above the Int64 maximum
            // does not come out negative.
            return p.AsUInt64();
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
            return p.AsInt64();
        case PrimitiveType::DateTime:
            return Json{{"$DateTime", p.DateTicks()}, {"kind", p.DateKind()}};
        case PrimitiveType::TimeSpan:
            return Json{{"$TimeSpan", p.AsInt64()}};
        case PrimitiveType::Char:
            return Json{{"$Char", p.bits}};
        case PrimitiveType::Decimal:
            return Json{{"$Decimal", p.text}};
        case PrimitiveType::String:
            return p.text;
        case PrimitiveType::Null:
            return nullptr;
        }
        return nullptr;
    }

    // Object address to id. Ids count from 1 in the order of first meeting, so a root that is a
    // class or an array has id 1.
    std::unordered_map<const void *, int> seen_;
};

} // namespace

nlohmann::ordered_json NrbfDump::ToJson(const Graph &graph) {
    return Dumper().Dump(graph.root, 0);
}

} // namespace host::nrbf
