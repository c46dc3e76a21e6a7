#pragma once
#include <any>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NuroGame {

// A value kept as the Base64 text of its ASCII text form: the column type of every number and flag of the
// tables. Holders are values whose users never change them in place: an operation with another result
// gives another holder. A stored text that does not decode is no error: it reads as the default of T.
template <class T> class Xvalue {
public:
    // Base64 of the ASCII bytes of the text form; the only state, and the only member serialised.
    std::string InternalData;

    virtual ~Xvalue() = default;

    // The decoded value, or the default of T when anything in the decoding fails.
    T Value() const;
    operator T() const { return Value(); }
    const std::string &Internal() const { return InternalData; }
    void SetInternal(std::string text) { InternalData = std::move(text); }

    // The stored form of a value given as text (what the table packer writes for a plain cell).
    static std::string TableToEncrypt(std::string_view text) { return Encrypt(text); }

    std::string ToString() const { return ConvertToString(Value()); }
    int32_t GetHashCode() const;

    // With any object: a holder of the same kind or a boxed T compare by value; anything else (and no
    // object) is unequal.
    virtual bool Equals(const std::any *obj) const = 0;
    bool Equals(const Xvalue &other) const { return SameValue(Value(), other.Value()); }
    bool Equals(T other) const { return SameValue(Value(), other); }
    // Negative, 0 or positive; with any object, no object gives 1 and an object of another kind throws
    // std::invalid_argument("Argument must be int").
    virtual int CompareTo(const std::any *obj) const = 0;
    int CompareTo(const Xvalue &other) const { return Compare(Value(), other.Value()); }
    int CompareTo(T other) const { return Compare(Value(), other); }

    virtual std::optional<T> ConvertFromString(std::string_view text) const = 0;
    virtual std::string ConvertToString(T value) const = 0;

protected:
    Xvalue() = default;
    Xvalue(const Xvalue &) = default;
    Xvalue &operator=(const Xvalue &) = default;

    // Subclasses call this from their constructors: the text form is theirs, so it cannot run in ours.
    void Store(T value) { InternalData = Encrypt(ConvertToString(value)); }

    template <class Holder> bool EqualsAny(const std::any *obj) const {
        if (!obj || !obj->has_value())
            return false;
        if (auto *h = std::any_cast<Holder>(obj))
            return Equals(*h);
        if (auto *p = std::any_cast<std::shared_ptr<Holder>>(obj))
            return *p && Equals(**p);
        if (auto *v = std::any_cast<T>(obj))
            return Equals(*v);
        return false;
    }
    template <class Holder> int CompareAny(const std::any *obj) const {
        if (!obj || !obj->has_value())
            return 1;
        if (auto *h = std::any_cast<Holder>(obj))
            return CompareTo(*h);
        if (auto *p = std::any_cast<std::shared_ptr<Holder>>(obj)) {
            if (*p)
                return CompareTo(**p);
            return 1;
        }
        if (auto *v = std::any_cast<T>(obj))
            return CompareTo(*v);
        throw std::invalid_argument("Argument must be int");
    }

    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text);

    // The plain value's ordering: false before true; not-a-number before every float and equal to itself.
    static int Compare(T a, T b);
    static bool SameValue(T a, T b) { return Compare(a, b) == 0; }
};

extern template class Xvalue<int>;
extern template class Xvalue<float>;
extern template class Xvalue<bool>;

} // namespace NuroGame
