#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace host::reflect {

// Reflection speaks ordered JSON: a record's fields come out in declared order.
using Json = nlohmann::ordered_json;

enum class TypeKind { Bool, Integer, Real, Text, Enum, Record, Array, Map, Set, Value };

// What a field's type is, for those that decide by type (the table override layer converts a text by
// it; developer panels pick an editor by it). `Value` is a type of the game's own, such as a value
// holder; it is known by its name.
struct TypeInfo {
    std::string name; // "int", "float", "string", "Holder", "vector<Holder>" ...
    TypeKind kind = TypeKind::Value;
    const TypeInfo *element = nullptr; // arrays and sets: the element's type
};

// A value that does not fit a field: the message says what was expected and what was found.
class ReflectError : public std::runtime_error {
public:
    explicit ReflectError(const std::string &message) : std::runtime_error(message) {}
};

// "a number 1.5", "a text \"abc\"", "an array" ... for error messages.
std::string DescribeJson(const Json &value);

} // namespace host::reflect
