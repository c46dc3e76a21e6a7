#include "host/codec/Utf16Count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Utf16Count;

// The game seals its requests with these counts and the server checks them with the same ones, so broken
// text must split the same way every time and never read past its end.
TEST(Utf16Count, SplitsCountsAndWritesTheAsciiFormOfWholeAndBrokenText) {
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> characters;
        size_t length;
        std::string ascii;
    };
    const Case cases[] = {
        {"empty", "", {}, 0, ""},
        {"ascii", "a1@", {"a", "1", "@"}, 3, "a1@"},
        {"two-byte", "\xC3\xA9x", {"\xC3\xA9", "x"}, 2, "?x"},
        {"chinese", "a\xE4\xB8\xAD", {"a", "\xE4\xB8\xAD"}, 2, "a?"},
        {"beyond the BMP is two units",
         "\xF0\x9F\x98\x80!",
         {"\xF0\x9F\x98\x80", "!"},
         3,
         "?"
         "?!"},
        {"lone continuation byte",
         "\x80"
         "a",
         {"\x80", "a"},
         2,
         "?a"},
        {"lead cut off at the end", "a\xE4\xB8", {"a", "\xE4", "\xB8"}, 3, "a??"},
        {"four-byte lead cut off", "\xF0\x9F", {"\xF0", "\x9F"}, 2, "??"},
        {"bytes after a lead taken as they stand",
         "\xE4"
         "ab",
         {"\xE4"
          "ab"},
         1,
         "?"},
        {"not a lead at all",
         "\xFF"
         "a",
         {"\xFF", "a"},
         2,
         "?a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got;
        for (auto piece : Utf16Count::Characters(c.text))
            got.emplace_back(piece);
        EXPECT_EQ(got, c.characters);
        EXPECT_EQ(Utf16Count::Length(c.text), c.length);
        EXPECT_EQ(Utf16Count::AsciiForm(c.text), c.ascii);
    }
}

} // namespace
