#pragma once
#include <string>
#include <string_view>

namespace host {

// The one place that talks to OpenSSL for digests; Md5, Sha256 and Hmac are thin names over it.
class Digest {
public:
    // name is an OpenSSL digest name ("MD5", "SHA256"). Empty on failure (logged).
    static std::string Bytes(const char *name, std::string_view data);
    static std::string HmacBytes(const char *name, std::string_view key, std::string_view data);
    static std::string ToHex(std::string_view bytes);
};

} // namespace host
