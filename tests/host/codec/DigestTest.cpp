/*
 * Checks the digest helpers against published test vectors, so a wrong constant, padding or byte
 * order shows up as a different hex string. The tests call static functions and share no state, so
 * they can run in any order. Hex results are compared as lower-case text, and the raw form is
 * checked by its size.
 */
#include "host/codec/Hmac.h"
#include "host/codec/Md5.h"
#include "host/codec/Sha256.h"

#include <gtest/gtest.h>

namespace {

TEST(Digest, Md5Rfc1321Vectors) {
    const std::pair<const char *, const char *> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [text, hex] : vectors)
        EXPECT_EQ(host::Md5::Hex(text), hex) << text;
    // The raw digest is 16 bytes, half the length of the 32-character hex text.
    EXPECT_EQ(host::Md5::Bytes("abc").size(), 16u);
}

TEST(Digest, Sha256FipsVectors) {
    EXPECT_EQ(host::Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message is 56 bytes long. With the 0x80 marker and the 8-byte length it needs 65 bytes,
    // one more than a 64-byte block, so the padding spills into a second block.
    EXPECT_EQ(host::Sha256::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(host::Sha256::Bytes("abc").size(), 32u);
}

TEST(Digest, HmacSha256Rfc4231Vectors) {
    // Test case 1: a 20-byte key of 0x0b.
    EXPECT_EQ(host::Hmac::Sha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // Test case 2: a key shorter than the block.
    EXPECT_EQ(host::Hmac::Sha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Test case 6: a key longer than the block is hashed first.
    EXPECT_EQ(host::Hmac::Sha256Hex(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

} // namespace
