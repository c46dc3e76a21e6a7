/*
 * Carries a holder's value to and from its stored text: writing reduces the text form to ASCII and
 * encodes it as Base64, reading decodes it and hands it to the subclass's ConvertFromString.
 * Nothing is cached, so each Value call decodes again. Hashing works on the decoded value, as
 * comparing does, so two stored texts that read alike hash alike.
 */
#include "base/values/Xvalue.h"

#include "host/codec/Base64.h"

#include <cmath>
#include <cstring>

namespace NuroGame {

namespace {
// ASCII of a UTF-8 text as the text form's encoder writes it: every character above 127 becomes one "?"
// (two for characters beyond the 16-bit range, which the original texts held as surrogate pairs).
std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A stray continuation byte has len 1 and fails here; the size check keeps the loop below
        // from reading past a cut-off sequence.
        bool valid = len > 1 && i + len <= text.size();
        for (size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        // Only the bad byte is consumed, so C3 41 gives "?A".
        if (!valid)
            len = 1;
        out += (valid && len == 4) ? "??" : "?";
        i += len;
    }
    return out;
}
} // namespace

template <class T> std::string Xvalue<T>::Encrypt(std::string_view text) {
    return host::Base64::Encode(ToAscii(text));
}

template <class T> std::optional<std::string> Xvalue<T>::Decrypt(std::string_view text) {
    auto bytes = host::Base64::Decode(text);
    if (!bytes)
        return std::nullopt;
    for (char &c : *bytes)
        if (static_cast<unsigned char>(c) > 127)
            c = '?';
    return bytes;
}

template <class T> T Xvalue<T>::Value() const {
    if (InternalData.empty())
        return T{};
    auto text = Decrypt(InternalData);
    if (!text)
        return T{};
    return ConvertFromString(*text).value_or(T{});
}

template <class T> int Xvalue<T>::Compare(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (a < b)
            return -1;
        if (a > b)
            return 1;
        if (a == b)
            return 0;
        // Reached only when a or b is not-a-number, since all three comparisons above were false.
        if (std::isnan(a))
            return std::isnan(b) ? 0 : -1;
        return 1;
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

template <class T> int32_t Xvalue<T>::GetHashCode() const {
    T v = Value();
    if constexpr (std::is_same_v<T, float>) {
        if (v == 0)
            return 0; // 0 and -0 are equal, so they hash alike
        int32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        // Not-a-number has many bit patterns that Compare treats as equal, so they share one hash.
        if (std::isnan(v))
            bits = 0x7FC00000;
        return bits;
    } else {
        return static_cast<int32_t>(v);
    }
}

// The member bodies are visible only here, so another T needs its own line.
template class Xvalue<int>;
template class Xvalue<float>;
template class Xvalue<bool>;

} // namespace NuroGame
