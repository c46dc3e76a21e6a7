/*
 * Computes digests and keyed HMACs through OpenSSL, looking the algorithm up by name on each call.
 * Both give raw bytes, which may include zeros, and ToHex turns such bytes into lowercase text. A
 * failure is logged and gives an empty string.
 */
#include "host/codec/Digest.h"

#include "host/log/Log.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace host {

std::string Digest::Bytes(const char *name, std::string_view data) {
    const EVP_MD *md = EVP_get_digestbyname(name);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The chain stops at the first step that fails, so Update and Final run only on an initialised
    // context.
    if (!md || !ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 || EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) {
        Log::Error(std::string("Digest: OpenSSL could not compute ") + name);
        return {};
    }
    return std::string(reinterpret_cast<char *>(out), len);
}

std::string Digest::HmacBytes(const char *name, std::string_view key, std::string_view data) {
    const EVP_MD *md = EVP_get_digestbyname(name);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!md || !HMAC(md, key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char *>(data.data()),
                     data.size(), out, &len)) {
        Log::Error(std::string("Digest: OpenSSL could not compute HMAC-") + name);
        return {};
    }
    return std::string(reinterpret_cast<char *>(out), len);
}

std::string Digest::ToHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        // High nibble first, so 0x3f becomes "3f". The unsigned loop variable keeps the index
        // within 0 to 15 for bytes above 127.
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    return out;
}

} // namespace host
