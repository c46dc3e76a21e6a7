/*
 * Computes HMAC-SHA256 through Digest; the hex form encodes the raw 32 bytes, and a failure leaves
 * both empty.
 */
#include "host/codec/Hmac.h"

#include "host/codec/Digest.h"

namespace host {

std::string Hmac::Sha256Bytes(std::string_view key, std::string_view data) {
    return Digest::HmacBytes("SHA256", key, data);
}
std::string Hmac::Sha256Hex(std::string_view key, std::string_view data) {
    return Digest::ToHex(Sha256Bytes(key, data));
}

} // namespace host
