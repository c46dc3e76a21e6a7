#pragma once
#include "base/values/Xvalue.h"

namespace NuroGame {

// A boolean as a value holder; text form "True" or "False".
class Xbool final : public Xvalue<bool> {
public:
    Xbool() = default;
    Xbool(bool value) { Store(value); }
    // Without this a literal text would pick the bool constructor.
    Xbool(const char *stored) { InternalData = stored ? stored : ""; }
    Xbool(std::string stored) { InternalData = std::move(stored); }

    Xbool operator!() const { return Xbool(!Value()); }

    bool Equals(const std::any *obj) const override { return EqualsAny<Xbool>(obj); }
    using Xvalue<bool>::Equals;
    int CompareTo(const std::any *obj) const override { return CompareAny<Xbool>(obj); }
    using Xvalue<bool>::CompareTo;

    std::optional<bool> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(bool value) const override { return value ? "True" : "False"; }

    friend bool operator==(const Xbool &a, const Xbool &b) { return a.Equals(b); }
    friend auto operator<=>(const Xbool &a, const Xbool &b) { return a.CompareTo(b) <=> 0; }
    // Against a plain value, so that "holder == 5" does not have to pick between two conversions.
    friend bool operator==(const Xbool &a, bool b) { return a.Equals(b); }
    friend auto operator<=>(const Xbool &a, bool b) { return a.CompareTo(b) <=> 0; }
};

} // namespace NuroGame
