/*
 * Turns bytes into padded Base64 text and back. Encoding packs three bytes into 24 bits and cuts
 * those into four alphabet indexes. Both decoders go through one helper that rebuilds the bytes
 * and returns an error text; one reduces that text to an empty optional, the other puts it in an
 * exception.
 */
#include "host/codec/Base64.h"

#include <array>
#include <stdexcept>

namespace host {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries outside the alphabet stay -1, which DecodeInto takes as a bad character. Stopping at 64
// keeps the literal's closing NUL out of the table.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto &v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

// Empty on success, else the reason the text is not Base64.
std::string DecodeInto(std::string_view text, std::string &out) {
    if (text.size() % 4 != 0)
        return "length " + std::to_string(text.size()) + " is not a multiple of 4";
    out.clear();
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int v[4];
        int fill = 0;
        for (int j = 0; j < 4; ++j) {
            // Unsigned, so bytes above 127 index the upper half of kReverse and not a negative
            // position.
            unsigned char c = static_cast<unsigned char>(text[i + j]);
            if (c == '=') {
                // Fill only at the end of the last group, at most two of them.
                if (!last || j < 2)
                    return "fill '=' at position " + std::to_string(i + j);
                ++fill;
                v[j] = 0;
                continue;
            }
            if (fill > 0)
                return "data after fill at position " + std::to_string(i + j);
            if (kReverse[c] < 0)
                return "character " + std::to_string(c) + " at position " + std::to_string(i + j);
            v[j] = kReverse[c];
        }
        // Four 6-bit values make 24 bits: "TWE=" gives 19, 22, 4 and 0, hence bytes 0x4D and 0x61;
        // with fill at 1 the third byte is not written.
        uint32_t triple = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Stray low bits before the fill are ignored, as the runtime that wrote the old saves did.
        out.push_back(static_cast<char>((triple >> 16) & 0xFF));
        if (fill < 2)
            out.push_back(static_cast<char>((triple >> 8) & 0xFF));
        if (fill < 1)
            out.push_back(static_cast<char>(triple & 0xFF));
    }
    return {};
}
} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Going through uint8_t stops a negative char from sign-extending over the other bytes.
        uint32_t triple = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                          uint32_t(uint8_t(bytes[i + 2]));
        out.push_back(kAlphabet[(triple >> 18) & 63]);
        out.push_back(kAlphabet[(triple >> 12) & 63]);
        out.push_back(kAlphabet[(triple >> 6) & 63]);
        out.push_back(kAlphabet[triple & 63]);
    }
    // One byte left over gives two characters and "==", two give three and "=": "M" becomes
    // "TQ==", "Ma" becomes "TWE=".
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t triple = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2)
            triple |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out.push_back(kAlphabet[(triple >> 18) & 63]);
        out.push_back(kAlphabet[(triple >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(triple >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string out;
    // After an error, out may hold the groups decoded before it, so it is dropped.
    if (!DecodeInto(text, out).empty())
        return std::nullopt;
    return out;
}

std::string Base64::DecodeOrThrow(std::string_view text) {
    std::string out;
    std::string error = DecodeInto(text, out);
    if (!error.empty())
        throw std::runtime_error("Base64: not valid Base64 text: " + error);
    return out;
}

} // namespace host
