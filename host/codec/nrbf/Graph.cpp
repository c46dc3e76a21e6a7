/*
 * Builds and reads an in-memory graph of typed records in which strings, class objects and arrays
 * refer to each other by plain pointer. The graph owns every object it creates, and the pointers
 * it hands out last as long as that storage does. Class objects keep their member values in blocks
 * pooled by the graph, while arrays hold their own. Primitives travel by value as a type tag plus
 * 64 bits or text, and are wrapped in a class object only when a record is required.
 */
#include "host/codec/nrbf/Graph.h"

#include <bit>
#include <map>

namespace host::nrbf {

std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    }
    // Reached only when a byte cast to the enum matches no enumerator, such as 4.
    return "?";
}

std::string_view PrimitiveSystemName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "System.Boolean";
    case PrimitiveType::Byte:
        return "System.Byte";
    case PrimitiveType::Char:
        return "System.Char";
    case PrimitiveType::Decimal:
        return "System.Decimal";
    case PrimitiveType::Double:
        return "System.Double";
    case PrimitiveType::Int16:
        return "System.Int16";
    case PrimitiveType::Int32:
        return "System.Int32";
    case PrimitiveType::Int64:
        return "System.Int64";
    case PrimitiveType::SByte:
        return "System.SByte";
    case PrimitiveType::Single:
        return "System.Single";
    case PrimitiveType::TimeSpan:
        return "System.TimeSpan";
    case PrimitiveType::DateTime:
        return "System.DateTime";
    case PrimitiveType::UInt16:
        return "System.UInt16";
    case PrimitiveType::UInt32:
        return "System.UInt32";
    case PrimitiveType::UInt64:
        return "System.UInt64";
    // Null has no system type of its own, so it goes by the root type's name.
    case PrimitiveType::Null:
        return "System.Object";
    case PrimitiveType::String:
        return "System.String";
    }
    return "?";
}

TypeRef TypeRef::Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type, std::string(PrimitiveSystemName(type)), {}};
}
// For kinds that involve no primitive, the primitive field is set to Null. Equality compares all
// four fields, so a hand-built TypeRef must do the same to compare equal to these.
TypeRef TypeRef::String() {
    return {BinaryType::String, PrimitiveType::Null, "System.String", {}};
}
TypeRef TypeRef::Object() {
    return {BinaryType::Object, PrimitiveType::Null, "System.Object", {}};
}
TypeRef TypeRef::SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
}
TypeRef TypeRef::Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
}
// The primitive field holds the element's type, not the array's: Int32 gives the name
// "System.Int32[]".
TypeRef TypeRef::PrimitiveArray(PrimitiveType element) {
    return {BinaryType::PrimitiveArray, element, std::string(PrimitiveSystemName(element)) + "[]", {}};
}
TypeRef TypeRef::StringArray() {
    return {BinaryType::StringArray, PrimitiveType::Null, "System.String[]", {}};
}
TypeRef TypeRef::ObjectArray() {
    return {BinaryType::ObjectArray, PrimitiveType::Null, "System.Object[]", {}};
}

std::string TypeRef::QualifiedName() const {
    std::string out = name;
    out += ", ";
    // An empty library means the core library, so its display name is filled in here rather than
    // stored in each TypeRef.
    out += library.empty() ? std::string(kMscorlib) : library;
    return out;
}

Primitive Primitive::Boolean(bool v) {
    return {PrimitiveType::Boolean, v ? 1u : 0u, {}};
}
Primitive Primitive::Byte(uint8_t v) {
    return {PrimitiveType::Byte, v, {}};
}
Primitive Primitive::SByte(int8_t v) {
    // Going through int64_t sign-extends: -1 becomes sixty-four one bits, which AsInt64 reads back
    // as -1. Casting from a zero-extended byte would give 255.
    return {PrimitiveType::SByte, static_cast<uint64_t>(int64_t{v}), {}};
}
Primitive Primitive::Char(char32_t v) {
    return {PrimitiveType::Char, v, {}};
}
Primitive Primitive::Int16(int16_t v) {
    return {PrimitiveType::Int16, static_cast<uint64_t>(int64_t{v}), {}};
}
Primitive Primitive::UInt16(uint16_t v) {
    return {PrimitiveType::UInt16, v, {}};
}
Primitive Primitive::Int32(int32_t v) {
    return {PrimitiveType::Int32, static_cast<uint64_t>(int64_t{v}), {}};
}
Primitive Primitive::UInt32(uint32_t v) {
    return {PrimitiveType::UInt32, v, {}};
}
Primitive Primitive::Int64(int64_t v) {
    return {PrimitiveType::Int64, static_cast<uint64_t>(v), {}};
}
Primitive Primitive::UInt64(uint64_t v) {
    return {PrimitiveType::UInt64, v, {}};
}
Primitive Primitive::Single(float v) {
    // Widened to double first, which is exact for finite values, so AsDouble can decode Single and
    // Double the same way.
    return {PrimitiveType::Single, std::bit_cast<uint64_t>(static_cast<double>(v)), {}};
}
Primitive Primitive::Double(double v) {
    return {PrimitiveType::Double, std::bit_cast<uint64_t>(v), {}};
}
// The value lives only in the text; bits stay 0, so the numeric accessors say nothing about a
// Decimal.
Primitive Primitive::Decimal(std::string text) {
    return {PrimitiveType::Decimal, 0, std::move(text)};
}
Primitive Primitive::TimeSpan(int64_t ticks) {
    return {PrimitiveType::TimeSpan, static_cast<uint64_t>(ticks), {}};
}
// Ticks take the low 62 bits and kind the top two. Ticks 100 with kind 1 give 0x4000000000000064,
// which DateTicks and DateKind split back into 100 and 1.
Primitive Primitive::DateTime(int64_t ticks, int kind) {
    return {PrimitiveType::DateTime,
            (static_cast<uint64_t>(ticks) & 0x3FFFFFFFFFFFFFFFull) | (static_cast<uint64_t>(kind & 3) << 62),
            {}};
}

// Boolean, Char, TimeSpan and DateTime also keep their value in bits but do not count as integers
// here.
bool Primitive::IsInteger() const {
    switch (type) {
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
        return true;
    default:
        return false;
    }
}

bool Primitive::IsSigned() const {
    return type == PrimitiveType::SByte || type == PrimitiveType::Int16 || type == PrimitiveType::Int32 ||
           type == PrimitiveType::Int64;
}

bool Primitive::IsReal() const {
    return type == PrimitiveType::Single || type == PrimitiveType::Double;
}

int64_t Primitive::AsInt64() const {
    return static_cast<int64_t>(bits);
}
uint64_t Primitive::AsUInt64() const {
    return bits;
}

double Primitive::AsDouble() const {
    if (IsReal())
        return std::bit_cast<double>(bits);
    // The signed case needs its own cast: an Int32 of -1 read as unsigned would come out near
    // 1.8e19. Magnitudes above 2^53 may be rounded.
    if (IsSigned())
        return static_cast<double>(static_cast<int64_t>(bits));
    return static_cast<double>(bits);
}

// Null when the value holds some other alternative, so callers can probe the As methods in turn.
// get_if yields the address of the stored pointer, hence the second dereference.
StringObject *Value::AsString() const {
    auto p = std::get_if<StringObject *>(&v_);
    return p ? *p : nullptr;
}
ClassObject *Value::AsClass() const {
    auto p = std::get_if<ClassObject *>(&v_);
    return p ? *p : nullptr;
}
ArrayObject *Value::AsArray() const {
    auto p = std::get_if<ArrayObject *>(&v_);
    return p ? *p : nullptr;
}

// Linear search by exact, case-sensitive name; with duplicate names the first one wins.
int ClassInfo::Find(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member)
            return static_cast<int>(i);
    return -1;
}

const Value *ClassObject::Member(std::string_view name) const {
    int i = info->Find(name);
    // The index comes from the layout, so it is also checked against the values actually present.
    // The result points into the object's own storage, not at a copy.
    return i < 0 || static_cast<size_t>(i) >= values.size() ? nullptr : &values[i];
}

// The id stays 0 here, as it does for new classes and arrays.
StringObject *Graph::NewString(std::string value) {
    auto &s = strings_.emplace_back();
    s.value = std::move(value);
    return &s;
}

ClassObject *Graph::NewClass(std::shared_ptr<const ClassInfo> info, bool valueType) {
    auto &c = classes_.emplace_back();
    // Must come before info is moved away on the next line, since the member count is read through
    // it.
    c.values = NewValues(info->memberNames.size());
    c.info = std::move(info);
    c.valueType = valueType;
    return &c;
}

ArrayObject *Graph::NewArray(TypeRef element, size_t length) {
    auto &a = arrays_.emplace_back();
    a.element = std::move(element);
    a.lengths = {static_cast<int32_t>(length)};
    a.lowerBounds = {0};
    // New elements are default Values, which read as null.
    a.values.resize(length);
    return &a;
}

// Hands out a run of null Values from the current block, the last one in the list. Blocks are
// never resized, so spans given out earlier stay valid as more are added.
std::span<Value> Graph::NewValues(size_t count) {
    constexpr size_t kBlock = 1024;
    if (count == 0)
        return {};
    if (count > kBlock) {
        // An oversized run gets a block of its own, put at the front so that the partly filled
        // block stays last and keeps being used. The insert shifts only the owning pointers, not
        // the Values.
        valueBlocks_.insert(valueBlocks_.begin(), std::make_unique<Value[]>(count));
        return {valueBlocks_.front().get(), count};
    }
    // A run never straddles blocks: with 1020 slots used, a request for 10 opens a new block and
    // leaves 4 slots unused.
    if (valueBlocks_.empty() || blockUsed_ + count > blockSize_) {
        valueBlocks_.push_back(std::make_unique<Value[]>(kBlock));
        blockUsed_ = 0;
        blockSize_ = kBlock;
    }
    Value *start = valueBlocks_.back().get() + blockUsed_;
    blockUsed_ += count;
    return {start, count};
}

// A blank array: the caller sets element type, shape, lengths, bounds and values, and keeps them
// consistent.
ArrayObject *Graph::NewArray() {
    return &arrays_.emplace_back();
}

// Returns null for a type with no layout, which includes Null; otherwise the box belongs to the
// given graph.
ClassObject *BoxPrimitive(Graph &graph, const Primitive &value) {
    // One layout per primitive type, shared by every box of it.
    static const auto layouts = [] {
        std::map<PrimitiveType, std::shared_ptr<const ClassInfo>> m;
        for (int t = 1; t <= 18; ++t) {
            // 4 is no enumerator, and 17 is Null, which has nothing to box.
            if (t == 4 || t == 17)
                continue;
            auto type = static_cast<PrimitiveType>(t);
            auto info = std::make_shared<ClassInfo>();
            info->name = std::string(PrimitiveSystemName(type));
            if (type == PrimitiveType::DateTime) {
                // The runtime's own DateTime record carries both words.
                info->memberNames = {"ticks", "dateData"};
                info->memberTypes = {TypeRef::Primitive(PrimitiveType::Int64),
                                     TypeRef::Primitive(PrimitiveType::UInt64)};
            } else {
                info->memberNames = {"m_value"};
                // String is declared as a string member rather than a primitive one, matching the
                // StringObject stored below.
                info->memberTypes = {type == PrimitiveType::String ? TypeRef::String() : TypeRef::Primitive(type)};
            }
            m[type] = info;
        }
        return m;
    }();
    auto it = layouts.find(value.type);
    if (it == layouts.end())
        return nullptr;
    ClassObject *box = graph.NewClass(it->second, true);
    if (value.type == PrimitiveType::DateTime) {
        // The first member gets the ticks without the kind bits, the second the whole word, in the
        // order the layout names them.
        box->values[0] = Primitive::Int64(value.DateTicks());
        box->values[1] = Primitive::UInt64(value.bits);
    } else if (value.type == PrimitiveType::String) {
        box->values[0] = graph.NewString(value.text);
    } else {
        box->values[0] = value;
    }
    return box;
}

} // namespace host::nrbf
