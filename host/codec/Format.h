#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace host {

// One argument of a composite format: a whole number, a float or double, a text or a bool. Floats and
// doubles stay apart because their shortest texts differ.
class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, float, double, std::string, bool>;

    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v) : narrow_(sizeof(T) <= 4) {
        if constexpr (std::is_signed_v<T> || sizeof(T) < 8)
            value_ = static_cast<int64_t>(v);
        else
            value_ = static_cast<uint64_t>(v);
    }
    FormatArg(bool v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char *v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}

    const Value &Get() const { return value_; }
    // A 32-bit whole number (hex prints 8 digits for negatives).
    bool IsNarrow() const { return narrow_; }

private:
    Value value_;
    bool narrow_ = false;
};

// The composite format of the game's texts with the invariant culture: "{0}", "Lv.{0}", "{0:D2}",
// "{0:P0}", "{0:N0}", "{0:F1}", "{0:0.00}", "{0,5}", "{{" and "}}". A bad format (an index past the
// arguments, an unclosed brace, a format that does not fit the value) is logged and the format text
// comes back as it is.
std::string Format(std::string_view format, const std::vector<FormatArg> &args);

template <typename... T>
requires(std::is_constructible_v<FormatArg, T> &&...) std::string Format(std::string_view format, T &&...args) {
    return Format(format, std::vector<FormatArg>{FormatArg(std::forward<T>(args))...});
}

// value.ToString(format) for one value: standard formats ("D2", "F1", "N0", "P0", "E3", "G", "R", "X")
// and custom patterns ("0.00", "#,##0", "0.#", "00%"). Empty gives the plain text: floats as the
// shortest text that reads back to the same value.
std::string FormatNumber(const FormatArg &value, std::string_view format = {});

} // namespace host
