#pragma once
#include "base/values/Xvalue.h"
#include "host/codec/Format.h"

namespace NuroGame {

// A 32-bit float as a value holder; text form: up to 7 significant digits, "." as the decimal point.
class Xfloat final : public Xvalue<float> {
public:
    Xfloat() = default;
    Xfloat(float value) { Store(value); }
    Xfloat(const char *stored) { InternalData = stored ? stored : ""; }
    Xfloat(std::string stored) { InternalData = std::move(stored); }

    static Xfloat Increment(const Xfloat &holder, float n) { return Xfloat(holder.Value() + n); }
    Xfloat &operator++() { return *this = Increment(*this, 1.0f); }
    Xfloat operator++(int) {
        Xfloat old = *this;
        *this = Increment(*this, 1.0f);
        return old;
    }
    Xfloat &operator--() { return *this = Increment(*this, -1.0f); }
    Xfloat operator--(int) {
        Xfloat old = *this;
        *this = Increment(*this, -1.0f);
        return old;
    }

    bool Equals(const std::any *obj) const override { return EqualsAny<Xfloat>(obj); }
    using Xvalue<float>::Equals;
    int CompareTo(const std::any *obj) const override { return CompareAny<Xfloat>(obj); }
    using Xvalue<float>::CompareTo;

    // The plain value formatted as the number would be ("D2", "F1", "0.00", "N0", "P0"); empty: ToString().
    using Xvalue<float>::ToString;
    std::string ToString(std::string_view format) const {
        return format.empty() ? ToString() : host::FormatNumber(host::FormatArg(Value()), format);
    }

    std::optional<float> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(float value) const override;

    friend bool operator==(const Xfloat &a, const Xfloat &b) { return a.Equals(b); }
    friend auto operator<=>(const Xfloat &a, const Xfloat &b) { return a.CompareTo(b) <=> 0; }
    // Against a plain value, so that "holder == 5" does not have to pick between two conversions.
    friend bool operator==(const Xfloat &a, float b) { return a.Equals(b); }
    friend auto operator<=>(const Xfloat &a, float b) { return a.CompareTo(b) <=> 0; }
};

} // namespace NuroGame
