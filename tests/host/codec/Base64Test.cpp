/*
 * Checks Base64 encoding against known pairs, round trips of binary data, and the refusal of
 * malformed text by both decoders. Decode reports bad text as an empty optional, while
 * DecodeOrThrow raises a runtime_error that gives the reason.
 */
#include "host/codec/Base64.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(Base64, Rfc4648VectorsBothWays) {
    // The lengths 0 to 6 pass twice through the three endings: no fill, two fill characters and
    // one.
    const std::pair<const char *, const char *> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(host::Base64::Encode(plain), encoded);
        auto decoded = host::Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    // Lengths run 0, 37, 74 up to 222 and leave each remainder modulo 3, so every kind of fill
    // occurs. The start shifts by at most 6, which keeps the slice inside the 256 bytes.
    for (size_t len = 0; len <= bytes.size(); len += 37) {
        std::string part = bytes.substr(len % 7, len);
        std::string text = host::Base64::Encode(part);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(host::Base64::Decode(text), part);
    }
}

TEST(Base64, RejectsBadCharactersLengthsAndFill) {
    const char *bad[] = {
        "Zg",       // length not a multiple of 4
        "Zm9",      // ditto
        "Zm9v\n",   // line break
        "Zm 9v",    // space inside
        "Zm9v!A==", // outside the alphabet
        "Zm-_",     // URL-safe alphabet is not ours
        "====",     // fill only
        "Z===",     // three fill characters
        "Zg==Zg==", // fill in the middle
        "Zm=v",     // data after fill
        "=m9v",     // fill first
    };
    // Both decoders must refuse the same texts.
    for (const char *text : bad) {
        EXPECT_EQ(host::Base64::Decode(text), std::nullopt) << text;
        EXPECT_THROW(host::Base64::DecodeOrThrow(text), std::runtime_error) << text;
    }
    EXPECT_EQ(host::Base64::DecodeOrThrow("Zm9vYg=="), "foob");
}

TEST(Base64, ThrowingDecodeSaysWhatWasWrong) {
    try {
        host::Base64::DecodeOrThrow("Zm9");
        FAIL();
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("multiple of 4"), std::string::npos) << e.what();
    }
}

} // namespace
