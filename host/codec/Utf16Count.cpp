/*
 * Splits text into views with Characters and builds the rest on that split, so AsciiForm's result
 * has exactly Length bytes.
 */
#include "host/codec/Utf16Count.h"

namespace host {

std::vector<std::string_view> Utf16Count::Characters(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xE4 >> 4 is 14, so three bytes; a stray 0x80
        // matches nothing and counts as 1.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > text.size()) {
            n = 1;
        }
        // The pieces point into text, which must outlive them.
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

size_t Utf16Count::Units(std::string_view character) {
    return character.size() == 4 ? 2 : 1;
}

size_t Utf16Count::Length(std::string_view text) {
    size_t n = 0;
    for (auto c : Characters(text)) {
        n += Units(c);
    }
    return n;
}

std::string Utf16Count::AsciiForm(std::string_view text) {
    std::string ascii;
    for (auto c : Characters(text)) {
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80) {
            ascii += c;
        } else {
            ascii.append(Units(c), '?');
        }
    }
    return ascii;
}

} // namespace host
