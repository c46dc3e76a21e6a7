/*
 * Turns bytes into hex digests, base64 text and random hex, and compares two texts, with OpenSSL
 * doing the hashing, the random draw and the comparison. The digests and the random draw share one
 * hex step, so their output is lower case with two characters per byte. Both base64 directions
 * share one alphabet, where a character's position is its six-bit value. No state is kept between
 * calls.
 */
#include "tools/devserver/lib/ServerCrypto.h"

#include "host/log/Log.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace devserver {
namespace {

// The high four bits come first, so byte 0x4d becomes "4d". The bytes are unsigned because a
// negative value would index outside the table.
std::string Hex(const unsigned char *data, size_t size) {
    static const char *hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out.push_back(hex[data[i] >> 4]);
        out.push_back(hex[data[i] & 15]);
    }
    return out;
}

const char *kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string ServerCrypto::Md5Hex(std::string_view bytes) {
    // The buffer fits OpenSSL's largest digest; size then receives the real length, 16 bytes for
    // MD5, which gives 32 hex characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return Hex(digest, size);
}

std::string ServerCrypto::HmacSha256Hex(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char *>(data.data()),
         data.size(), digest, &size);
    return Hex(digest, size);
}

std::string ServerCrypto::Base64Encode(std::string_view bytes) {
    std::string out;
    size_t i = 0;
    auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // Three bytes make four characters: "Man" is 0x4d616e, split into 19, 22, 5 and 46, giving
    // "TWFu". Adding to i instead of subtracting from size() keeps inputs shorter than two bytes
    // from wrapping around.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
    }
    // One or two leftover bytes are padded with zero bits, and "=" fills the group: "M" becomes
    // "TQ==".
    if (i + 1 == bytes.size()) {
        unsigned v = at(i) << 16;
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        unsigned v = at(i) << 16 | at(i + 1) << 8;
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
    }
    return out;
}

std::optional<std::string> ServerCrypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        unsigned v = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            const char *p = c ? std::char_traits<char>::find(kAlphabet, 64, c) : nullptr;
            // Padding counts only in the last two places of the last group. Anywhere else "=" is
            // not in the alphabet and fails below, as does a letter after padding, such as "TQ=A".
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            if (!p || pad) {
                return std::nullopt;
            }
            v = v << 6 | static_cast<unsigned>(p - kAlphabet);
        }
        // "TQ==" gives v = 0x4d0000 with two pads, so one byte, "M", comes out.
        out.push_back(static_cast<char>(v >> 16));
        if (pad < 2) {
            out.push_back(static_cast<char>((v >> 8) & 255));
        }
        if (pad < 1) {
            out.push_back(static_cast<char>(v & 255));
        }
    }
    return out;
}

std::string ServerCrypto::RandomHex(int bytes) {
    std::string raw(bytes, '\0');
    // A failed draw leaves zeros: a secret or ticket everyone could guess. Nothing may go on with it.
    if (bytes <= 0 || RAND_bytes(reinterpret_cast<unsigned char *>(raw.data()), bytes) != 1) {
        host::Log::Error("devserver: the random source failed: " + std::to_string(ERR_get_error()));
        throw std::runtime_error("the random source failed");
    }
    return Hex(reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
}

bool ServerCrypto::SameText(std::string_view a, std::string_view b) {
    // The length check comes first so that CRYPTO_memcmp reads within both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace devserver
