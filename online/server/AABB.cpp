/*
 * Rebuilds the shared secret and seals text with it. EncodeInterweaved mixes gid and secret into
 * two strings: one is prefixed to the source and hashed with it, the other is the key that Encode
 * adds to the result.
 */
#include "online/server/AABB.h"

#include "host/codec/Md5.h"
#include "host/codec/Utf16Count.h"
#include "host/log/Log.h"
#include "host/platform/Settings.h"

namespace NuroGame {
std::string AABB::Secret() {
    const host::Settings *settings = host::Settings::Current();
    if (!settings) {
        host::Log::Error("AABB: no settings file was read, so there is no shared secret");
        return {};
    }
    std::string secret;
    const auto &table = settings->SecretTable();
    for (size_t i = 0; i < table.size(); ++i) {
        // Each table entry is stored reduced by its index: entry 2 holding 95 gives 97, "a".
        secret.push_back(static_cast<char>(static_cast<int>(i) + table[i]));
    }
    return secret;
}

// Deals characters out in turn: "ab" and "c" join as "ab2c1", giving "a21" and "bc$".
std::pair<std::string, std::string> AABB::Interweave(std::string_view s1, std::string_view s2) {
    std::string s = std::string(s1) + std::to_string(host::Utf16Count::Length(s1)) + std::string(s2) +
                    std::to_string(host::Utf16Count::Length(s2));
    std::string t1, t2;
    size_t position = 0;
    size_t n1 = 0, n2 = 0;
    for (auto c : host::Utf16Count::Characters(s)) {
        if (position % 2 == 0) {
            t1 += c;
            ++n1;
        } else {
            t2 += c;
            ++n2;
        }
        // Counts UTF-16 units, so after a two-unit character the next one joins the same string.
        position += host::Utf16Count::Units(c);
    }
    if (n1 != n2) {
        t2 += "$";
    }
    return {t1, t2};
}

std::string AABB::MD5(std::string_view input) {
    return host::Md5::Hex(host::Utf16Count::AsciiForm(input));
}

std::string AABB::Encode(std::string_view src, std::string_view key) {
    if (key.empty()) {
        return std::string(src);
    }
    std::string out;
    out.reserve(src.size() * 4);
    for (size_t i = 0; i < src.size(); ++i) {
        unsigned b = static_cast<unsigned char>(src[i]);
        unsigned k = static_cast<unsigned char>(key[i % key.size()]);
        out.push_back('@');
        // Sums are not wrapped to a byte: "A" (65) with key "B" (66) gives "@131".
        out += std::to_string(b + k);
    }
    return out;
}

std::string AABB::EncodeInterweaved(std::string_view source, std::string_view gid, std::string_view secret) {
    auto [t1, t2] = Interweave(gid, secret);
    std::string s = t1 + std::string(source);
    std::string d = MD5(s);
    return Encode(d + s, t2);
}

} // namespace NuroGame
