#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host::nrbf {

// The numbering of the format's enumerations, as the bytes carry them.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The runtime library every system type lives in. We write the 4.0 display name: it is what the
// desktop and mobile runtimes of that family both accept for the core library.
inline constexpr std::string_view kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string_view PrimitiveTypeName(PrimitiveType type);   // "Int32"
std::string_view PrimitiveSystemName(PrimitiveType type); // "System.Int32"

// How a member or an array element is declared. `name` is the type's full name (for classes the
// name the record carries, for primitives "System.Int32" and so on, used for generic arguments);
// `library` is the assembly's display name, empty for the core library.
struct TypeRef {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string name;
    std::string library;

    static TypeRef Primitive(PrimitiveType type);
    static TypeRef String();
    static TypeRef Object();
    static TypeRef SystemClass(std::string name);
    static TypeRef Class(std::string name, std::string library);
    static TypeRef PrimitiveArray(PrimitiveType element);
    static TypeRef StringArray();
    static TypeRef ObjectArray();

    // "System.Int32, mscorlib, Version=..." as generic arguments spell it.
    std::string QualifiedName() const;
    bool operator==(const TypeRef &) const = default;
};

// A primitive value. `bits` is the 64-bit pattern: integers two's complement (sign-extended),
// Boolean 0 or 1, Char its code point, DateTime the raw ticks-and-kind word, TimeSpan its ticks,
// Single and Double the bits of the double. Decimal (and a String met as a primitive) keep text.
struct Primitive {
    PrimitiveType type = PrimitiveType::Null;
    uint64_t bits = 0;
    std::string text;

    static Primitive Boolean(bool v);
    static Primitive Byte(uint8_t v);
    static Primitive SByte(int8_t v);
    static Primitive Char(char32_t v);
    static Primitive Int16(int16_t v);
    static Primitive UInt16(uint16_t v);
    static Primitive Int32(int32_t v);
    static Primitive UInt32(uint32_t v);
    static Primitive Int64(int64_t v);
    static Primitive UInt64(uint64_t v);
    static Primitive Single(float v);
    static Primitive Double(double v);
    static Primitive Decimal(std::string text);
    static Primitive TimeSpan(int64_t ticks);
    // kind: 0 unspecified, 1 UTC, 2 local (the two top bits of the word).
    static Primitive DateTime(int64_t ticks, int kind);

    bool IsInteger() const; // any of the signed or unsigned whole-number types
    bool IsSigned() const;
    bool IsReal() const;     // Single or Double
    int64_t AsInt64() const; // whole numbers (an unsigned above the signed range wraps)
    uint64_t AsUInt64() const;
    double AsDouble() const; // reals and whole numbers
    int64_t DateTicks() const { return static_cast<int64_t>(bits & 0x3FFFFFFFFFFFFFFFull); }
    int DateKind() const { return static_cast<int>(bits >> 62); }
    bool operator==(const Primitive &) const = default;
};

struct StringObject;
struct ClassObject;
struct ArrayObject;

// A member or element: nothing, a primitive, or one of the graph's objects. Objects are shared by
// pointer, so two references to one id read as one object.
class Value {
public:
    Value() = default;
    Value(Primitive p) : v_(std::move(p)) {}
    Value(StringObject *s) : v_(s) {}
    Value(ClassObject *c) : v_(c) {}
    Value(ArrayObject *a) : v_(a) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    const Primitive *AsPrimitive() const { return std::get_if<Primitive>(&v_); }
    StringObject *AsString() const;
    ClassObject *AsClass() const;
    ArrayObject *AsArray() const;

private:
    std::variant<std::monostate, Primitive, StringObject *, ClassObject *, ArrayObject *> v_;
};

struct StringObject {
    int32_t id = 0;
    std::string value;
};

// A class layout: shared by every object of one class record (the format writes it once and
// refers to it by id afterwards).
struct ClassInfo {
    std::string name;
    std::string library; // empty: a system class
    std::vector<std::string> memberNames;
    std::vector<TypeRef> memberTypes; // empty when the record carried no member types
    bool hasTypes = true;

    bool IsSystem() const { return library.empty(); }
    int Find(std::string_view member) const; // -1 when absent
};

struct ClassObject {
    int32_t id = 0;
    std::shared_ptr<const ClassInfo> info;
    // One per member, in the graph's storage (a table has hundreds of thousands of small objects).
    std::span<Value> values;
    // A value type (a struct such as KeyValuePair) is written inline where it is used, as the
    // runtime does, instead of by reference.
    bool valueType = false;

    const std::string &Name() const { return info->name; }
    const Value *Member(std::string_view name) const;
};

struct ArrayObject {
    int32_t id = 0;
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;     // one per dimension
    std::vector<int32_t> lowerBounds; // one per dimension (zeros unless an offset shape)
    TypeRef element;
    std::vector<Value> values; // row-major for rectangular arrays
};

// A whole object graph: the objects it owns and its root.
class Graph {
public:
    Graph() = default;
    Graph(Graph &&) = default;
    Graph &operator=(Graph &&) = default;
    Graph(const Graph &) = delete;
    Graph &operator=(const Graph &) = delete;

    Value root;

    StringObject *NewString(std::string value);
    ClassObject *NewClass(std::shared_ptr<const ClassInfo> info, bool valueType = false);
    // A single-dimension, zero-based array of `length` null elements.
    ArrayObject *NewArray(TypeRef element, size_t length);
    ArrayObject *NewArray();

    size_t ObjectCount() const { return strings_.size() + classes_.size() + arrays_.size(); }

private:
    std::span<Value> NewValues(size_t count);

    // Deques keep addresses stable while the graph grows, and allocate in blocks; member values come
    // from blocks too.
    std::vector<std::unique_ptr<Value[]>> valueBlocks_;
    size_t blockUsed_ = 0;
    size_t blockSize_ = 0;
    std::deque<StringObject> strings_;
    std::deque<ClassObject> classes_;
    std::deque<ArrayObject> arrays_;
};

// A system class such as System.Int32 with its one member m_value: how a primitive stands as a root
// or in a slot typed object when it must be a record.
ClassObject *BoxPrimitive(Graph &graph, const Primitive &value);

} // namespace host::nrbf
