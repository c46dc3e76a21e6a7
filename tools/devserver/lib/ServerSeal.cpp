/*
 * Opens sealed fields sent by the client and scrambles replies. Unsealing weaves the account id
 * and the secret into two strings: one is the repeating key subtracted from the numbers, the other
 * a prefix the opened text must carry. An MD5 over prefix and text is then checked before the text
 * is handed out. Scrambling is a separate path that uses the secret alone.
 */
#include "tools/devserver/lib/ServerSeal.h"

#include "host/codec/Utf16Count.h"
#include "tools/devserver/lib/ServerCrypto.h"

namespace devserver {
// Each character is its table entry plus its index, so {65, 65} gives "AB".
std::string ServerSeal::Secret(const std::vector<int> &table) {
    std::string secret;
    for (size_t i = 0; i < table.size(); ++i) {
        secret.push_back(static_cast<char>(static_cast<int>(i) + table[i]));
    }
    return secret;
}

// Appends each part's length to it and deals the characters out in turn: "ab" and "c" form
// "ab2c1", which splits into "a21" and "bc", and "$" evens the second to "bc$". The turn follows
// UTF-16 units, not characters, so a character of two units sends the next one to the same side.
std::pair<std::string, std::string> ServerSeal::Interweave(std::string_view s1, std::string_view s2) {
    using host::Utf16Count;
    std::string s = std::string(s1) + std::to_string(Utf16Count::Length(s1)) + std::string(s2) +
                    std::to_string(Utf16Count::Length(s2));
    std::string t1, t2;
    size_t position = 0;
    for (auto c : Utf16Count::Characters(s)) {
        (position % 2 == 0 ? t1 : t2) += c;
        position += Utf16Count::Units(c);
    }
    if (Utf16Count::Characters(t1).size() != Utf16Count::Characters(t2).size()) {
        t2 += "$";
    }
    return {t1, t2};
}

std::string ServerSeal::AsciiMd5(std::string_view text) {
    return ServerCrypto::Md5Hex(host::Utf16Count::AsciiForm(text));
}

std::optional<std::string> ServerSeal::Unseal(std::string_view sealed, std::string_view gid, std::string_view secret) {
    auto [t1, t2] = Interweave(gid, secret);
    if (t2.empty() || sealed.empty() || sealed[0] != '@') {
        return std::nullopt;
    }
    std::string bytes;
    size_t i = 1;
    // The bound is inclusive so that a trailing "@" yields an empty number and is refused.
    while (i <= sealed.size()) {
        size_t end = sealed.find('@', i);
        if (end == std::string_view::npos) {
            end = sealed.size();
        }
        std::string_view number = sealed.substr(i, end - i);
        if (number.empty() || number.size() > 3) {
            return std::nullopt;
        }
        int value = 0;
        for (char c : number) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        // Takes the key byte off again: 195 under key "b" (98) is 97, "a". Two bytes add up to at
        // most 510, so three digits are enough.
        int plain = value - static_cast<unsigned char>(t2[bytes.size() % t2.size()]);
        if (plain < 0 || plain > 255) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(plain));
        i = end + 1;
    }
    if (bytes.size() < 32) {
        return std::nullopt;
    }
    // The opened bytes are 32 hex digits of MD5, then the account's prefix, then the text; the
    // digest covers prefix and text together.
    std::string_view digest = std::string_view(bytes).substr(0, 32);
    std::string_view s = std::string_view(bytes).substr(32);
    if (!s.starts_with(t1) || !ServerCrypto::SameText(AsciiMd5(s), digest)) {
        return std::nullopt;
    }
    return std::string(s.substr(t1.size()));
}

std::string ServerSeal::Scramble(std::string_view json, std::string_view secret) {
    std::string bytes(json);
    // The secret repeats over the bytes; an empty one skips the loop, which also keeps the modulo
    // from dividing by zero.
    for (size_t i = 0; i < bytes.size() && !secret.empty(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ secret[i % secret.size()]);
    }
    return ServerCrypto::Base64Encode(bytes);
}

} // namespace devserver
