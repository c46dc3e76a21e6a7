#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Assembles a stream byte by byte, record by record, the way the format's layout tables read.
class StreamBytes {
public:
    StreamBytes &U8(uint8_t v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    StreamBytes &I32(int32_t v) { return Raw(&v, 4); }
    StreamBytes &I64(int64_t v) { return Raw(&v, 8); }
    StreamBytes &Raw(const void *p, size_t n) {
        bytes.append(static_cast<const char *>(p), n);
        return *this;
    }
    // A length-prefixed string (7-bit encoded length, then UTF-8).
    StreamBytes &Str(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        bytes.append(s);
        return *this;
    }
    StreamBytes &Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBytes &Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    StreamBytes &String(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    StreamBytes &Reference(int32_t id) { return U8(9).I32(id); }
    StreamBytes &End() { return U8(11); }

    std::string bytes;
};
