/*
 * Computes MD5 through Digest, as raw bytes or as their hex text.
 */
#include "host/codec/Md5.h"

#include "host/codec/Digest.h"

namespace host {

std::string Md5::Bytes(std::string_view data) {
    return Digest::Bytes("MD5", data);
}
std::string Md5::Hex(std::string_view data) {
    return Digest::ToHex(Bytes(data));
}

} // namespace host
