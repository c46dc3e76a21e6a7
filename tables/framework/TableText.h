#pragma once
#include <charconv>
#include <string>

namespace NuroGame {

// The text form of a key in the tables' miss messages: decimal integers, floats in their shortest form,
// texts unchanged.
class TableText {
public:
    static std::string Of(int v) { return std::to_string(v); }
    static std::string Of(float v) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, res.ptr);
    }
    static std::string Of(const std::string &v) { return v; }
};

} // namespace NuroGame
