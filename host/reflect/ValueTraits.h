#pragma once
#include "host/codec/DateTime.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/reflect/TypeInfo.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host::reflect {

// How a field's type reads and prints itself. Specialise it for a type of the game's (a value holder)
// to let reflected records hold it:
//   static const TypeInfo &Type();
//   static std::string ToText(const T &);             the value as the game prints it
//   static bool FromText(std::string_view, T &);      false when the text is not such a value
//   static void FromJson(const Json &, T &);          throws ReflectError when the JSON value does not fit
//   static Json ToJson(const T &);
template <class T, class Enable = void> struct ValueTraits;

template <class T>
concept Reflectable = requires(const T &v, T &out, std::string_view text, const Json &json) {
    { ValueTraits<T>::Type() } -> std::convertible_to<const TypeInfo &>;
    { ValueTraits<T>::ToText(v) } -> std::convertible_to<std::string>;
    { ValueTraits<T>::FromText(text, out) } -> std::convertible_to<bool>;
    ValueTraits<T>::FromJson(json, out);
    { ValueTraits<T>::ToJson(v) } -> std::convertible_to<Json>;
};

[[noreturn]] inline void ThrowJsonMismatch(std::string_view expected, const Json &found) {
    throw ReflectError(fmt::format("expected {}, found {}", expected, DescribeJson(found)));
}

// Surrounding white space is allowed in texts of numbers and booleans, as the game's parsers allow it.
std::string_view TrimText(std::string_view text);

// A whole number or a float, trimmed, with an optional leading "+", and nothing after it.
template <class T> bool ParseNumberText(std::string_view text, T &out) {
    text = TrimText(text);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    out = v;
    return true;
}

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
    static const TypeInfo &Type() {
        static const TypeInfo info{sizeof(T) == 8        ? (std::is_signed_v<T> ? "int64" : "uint64")
                                   : std::is_signed_v<T> ? (sizeof(T) == 4   ? "int"
                                                            : sizeof(T) == 2 ? "short"
                                                                             : "sbyte")
                                                         : (sizeof(T) == 4   ? "uint"
                                                            : sizeof(T) == 2 ? "ushort"
                                                                             : "byte"),
                                   TypeKind::Integer};
        return info;
    }
    static std::string ToText(const T &v) { return std::to_string(v); }
    static bool FromText(std::string_view text, T &out) { return ParseNumberText(text, out); }
    static void FromJson(const Json &json, T &out) {
        if (json.is_number_integer()) {
            if (json.is_number_unsigned()) {
                auto v = json.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    ThrowJsonMismatch(std::string("a whole number (") + Type().name + ")", json);
                out = static_cast<T>(v);
            } else {
                auto v = json.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    ThrowJsonMismatch(std::string("a whole number (") + Type().name + ")", json);
                out = static_cast<T>(v);
            }
            return;
        }
        // 3.0 is a whole number as authors write it; 3.5 is not.
        if (json.is_number_float()) {
            double d = json.get<double>();
            if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(d);
                return;
            }
        }
        ThrowJsonMismatch(std::string("a whole number (") + Type().name + ")", json);
    }
    static Json ToJson(const T &v) { return v; }
};

template <class T> struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static const TypeInfo &Type() {
        static const TypeInfo info{sizeof(T) == 4 ? "float" : "double", TypeKind::Real};
        return info;
    }
    // The shortest text that reads back to the same value.
    static std::string ToText(const T &v) { return fmt::format("{}", v); }
    static bool FromText(std::string_view text, T &out) { return ParseNumberText(text, out); }
    static void FromJson(const Json &json, T &out) {
        if (!json.is_number())
            ThrowJsonMismatch(std::string("a number (") + Type().name + ")", json);
        out = json.get<T>();
    }
    static Json ToJson(const T &v) { return v; }
};

template <> struct ValueTraits<bool> {
    static const TypeInfo &Type();
    static std::string ToText(const bool &v) { return v ? "True" : "False"; }
    static bool FromText(std::string_view text, bool &out); // "True" or "False", any letter case
    static void FromJson(const Json &json, bool &out) {
        if (!json.is_boolean())
            ThrowJsonMismatch("a boolean", json);
        out = json.get<bool>();
    }
    static Json ToJson(const bool &v) { return v; }
};

// A text field may hold nothing: JSON null reads as the empty text.
template <> struct ValueTraits<std::string> {
    static const TypeInfo &Type();
    static std::string ToText(const std::string &v) { return v; }
    static bool FromText(std::string_view text, std::string &out) {
        out = text;
        return true;
    }
    static void FromJson(const Json &json, std::string &out) {
        if (json.is_null()) {
            out.clear();
            return;
        }
        if (!json.is_string())
            ThrowJsonMismatch("a text", json);
        out = json.get<std::string>();
    }
    static Json ToJson(const std::string &v) { return v; }
};

// A date prints in the round-trip form; it reads from any text DateTime::Parse takes, or from ticks.
template <> struct ValueTraits<host::DateTime> {
    static const TypeInfo &Type();
    static std::string ToText(const host::DateTime &v) { return v.ToString("o"); }
    static bool FromText(std::string_view text, host::DateTime &out);
    static void FromJson(const Json &json, host::DateTime &out);
    static Json ToJson(const host::DateTime &v) { return ToText(v); }
};

// Arrays (std::vector, and the runtime's list) print and read as JSON arrays; null reads as empty.
template <class V> struct SequenceTraits {
    using E = typename V::value_type;
    static const TypeInfo &Type() {
        static const TypeInfo info{"vector<" + ValueTraits<E>::Type().name + ">", TypeKind::Array,
                                   &ValueTraits<E>::Type()};
        return info;
    }
    static std::string ToText(const V &v) { return ToJson(v).dump(); }
    static bool FromText(std::string_view text, V &out) {
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded())
            return false;
        try {
            FromJson(json, out);
        } catch (const ReflectError &) {
            return false;
        }
        return true;
    }
    static void FromJson(const Json &json, V &out) {
        out.clear();
        if (json.is_null())
            return;
        if (!json.is_array())
            ThrowJsonMismatch("an array of " + ValueTraits<E>::Type().name, json);
        out.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            E item{};
            try {
                ValueTraits<E>::FromJson(json[i], item);
            } catch (const ReflectError &e) {
                throw ReflectError(fmt::format("element {}: {}", i, e.what()));
            }
            out.push_back(std::move(item));
        }
    }
    static Json ToJson(const V &v) {
        Json out = Json::array();
        for (const E &e : v)
            out.push_back(ValueTraits<E>::ToJson(e));
        return out;
    }
};

template <class E>
struct ValueTraits<std::vector<E>, std::enable_if_t<Reflectable<E>>> : SequenceTraits<std::vector<E>> {};
template <class E>
struct ValueTraits<nrbf::List<E>, std::enable_if_t<Reflectable<E>>> : SequenceTraits<nrbf::List<E>> {};

// Element access for sequence fields.
template <class T> struct IsSequence : std::false_type {};
template <class E> struct IsSequence<std::vector<E>> : std::true_type {};
template <class E> struct IsSequence<nrbf::List<E>> : std::true_type {};

} // namespace host::reflect
