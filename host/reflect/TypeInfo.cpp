/*
 * Holds the non-template part of the value traits: the type descriptions and text parsing for
 * booleans, strings and dates, and the wording of mismatch errors. The parsers trim their text
 * first and write the result only on success, so a failed read leaves the caller's value as it
 * was.
 */
#include "host/reflect/TypeInfo.h"

#include "host/reflect/ValueTraits.h"

#include <algorithm>
#include <cctype>

namespace host::reflect {

std::string DescribeJson(const Json &value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return std::string("a boolean ") + (value.get<bool>() ? "true" : "false");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number " + value.dump();
    case Json::value_t::string: {
        std::string text = value.dump();
        // The limit counts the quotes and escapes that dump adds: a dump of 50 characters keeps 37
        // and gains three dots, 40 in all, without its closing quote.
        if (text.size() > 40)
            text = text.substr(0, 37) + "...";
        return "a text " + text;
    }
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "a JSON value";
    }
}

// The result points into the caller's text and is valid only as long as that is; text of white
// space alone gives an empty view.
std::string_view TrimText(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

const TypeInfo &ValueTraits<bool>::Type() {
    static const TypeInfo info{"bool", TypeKind::Bool};
    return info;
}

bool ValueTraits<bool>::FromText(std::string_view text, bool &out) {
    text = TrimText(text);
    auto equals = [&](std::string_view word) {
        // The sizes must match before std::equal runs, since it reads as many characters of word
        // as text has. Only text is lowered, so word must be given in lower case.
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (equals("true")) {
        out = true;
        return true;
    }
    if (equals("false")) {
        out = false;
        return true;
    }
    return false;
}

const TypeInfo &ValueTraits<std::string>::Type() {
    static const TypeInfo info{"string", TypeKind::Text};
    return info;
}

const TypeInfo &ValueTraits<host::DateTime>::Type() {
    static const TypeInfo info{"DateTime", TypeKind::Value};
    return info;
}

bool ValueTraits<host::DateTime>::FromText(std::string_view text, host::DateTime &out) {
    auto parsed = host::DateTime::Parse(TrimText(text));
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

void ValueTraits<host::DateTime>::FromJson(const Json &json, host::DateTime &out) {
    if (json.is_string() && FromText(json.get<std::string>(), out))
        return;
    // A string that did not parse also arrives here, fails this test and ends in the throw below.
    if (json.is_number_integer()) {
        // An unsigned number above the int64 range turns negative here, so the lower bound refuses
        // it too.
        auto ticks = json.get<int64_t>();
        if (ticks >= 0 && ticks <= host::DateTime::MaxTicks) {
            out = host::DateTime(ticks);
            return;
        }
    }
    ThrowJsonMismatch("a date", json);
}

} // namespace host::reflect
