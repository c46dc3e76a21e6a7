#pragma once
#include "base/values/Xvalue.h"
#include "host/codec/Format.h"
#include <cstdint>

namespace NuroGame {

// A 32-bit whole number as a value holder; text form: decimal digits with "-" for negatives.
class Xint final : public Xvalue<int> {
public:
    Xint() = default;
    Xint(int value) { Store(value); }
    // The text is taken as the stored form already ("Mg==" reads 2).
    Xint(const char *stored) { InternalData = stored ? stored : ""; }
    Xint(std::string stored) { InternalData = std::move(stored); }

    // Wraps around at the ends of int, as the saved values' own unchecked arithmetic does (and without the
    // undefined behaviour of a signed overflow).
    static Xint Increment(const Xint &holder, int n) {
        return Xint(static_cast<int>(static_cast<uint32_t>(holder.Value()) + static_cast<uint32_t>(n)));
    }
    Xint &operator++() { return *this = Increment(*this, 1); }
    Xint operator++(int) {
        Xint old = *this;
        *this = Increment(*this, 1);
        return old;
    }
    Xint &operator--() { return *this = Increment(*this, -1); }
    Xint operator--(int) {
        Xint old = *this;
        *this = Increment(*this, -1);
        return old;
    }

    bool Equals(const std::any *obj) const override { return EqualsAny<Xint>(obj); }
    using Xvalue<int>::Equals;
    int CompareTo(const std::any *obj) const override { return CompareAny<Xint>(obj); }
    using Xvalue<int>::CompareTo;

    // The plain value formatted as the number would be ("D2", "F1", "0.00", "N0", "P0"); empty: ToString().
    using Xvalue<int>::ToString;
    std::string ToString(std::string_view format) const {
        return format.empty() ? ToString() : host::FormatNumber(host::FormatArg(Value()), format);
    }

    std::optional<int> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(int value) const override;

    friend bool operator==(const Xint &a, const Xint &b) { return a.Equals(b); }
    friend auto operator<=>(const Xint &a, const Xint &b) { return a.CompareTo(b) <=> 0; }
    // Against a plain value, so that "holder == 5" does not have to pick between two conversions.
    friend bool operator==(const Xint &a, int b) { return a.Equals(b); }
    friend auto operator<=>(const Xint &a, int b) { return a.CompareTo(b) <=> 0; }
};

} // namespace NuroGame
