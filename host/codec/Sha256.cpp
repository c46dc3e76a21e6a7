/*
 * Hashes through Digest under the name "SHA256"; Hex encodes what Bytes returns.
 */
#include "host/codec/Sha256.h"

#include "host/codec/Digest.h"

namespace host {

std::string Sha256::Bytes(std::string_view data) {
    return Digest::Bytes("SHA256", data);
}
std::string Sha256::Hex(std::string_view data) {
    return Digest::ToHex(Bytes(data));
}

} // namespace host
