#pragma once
#include <charconv>
#include <string>
#include <vector>

#include "core/values/Xbool.h"
#include "core/values/Xfloat.h"
#include "core/values/Xint.h"

namespace NuroGame {

// The text forms the tables show of their values: keys in miss messages, fields in GetDictionary.
class TableText {
public:
    static std::string Of(int v) { return std::to_string(v); }
    static std::string Of(float v) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, res.ptr);
    }
    static std::string Of(const std::string& v) { return v; }
    template <class T> requires requires(const T& t) { t.ToString(); } static std::string Of(const T& v) {
        return v.ToString();
    }
    template <class E> requires std::is_enum_v<E> static std::string Of(E v) {
        return std::to_string(static_cast<int>(v));
    }
    template <class T> static std::string Of(const std::vector<T>& v) {
        std::string text;
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) text += ',';
            text += Of(v[i]);
        }
        return text;
    }
};

} // namespace NuroGame
