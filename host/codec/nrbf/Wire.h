#pragma once
#include "host/codec/nrbf/Graph.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// What both stream readers share of the format: the record types, the primitive types' sizes, and how a
// primitive's value is laid out. A reader passes itself as the byte cursor `In`: it reads bytes
// (`U8`, `Fixed<T>`, `Text`) and says how it fails (`BadChar`, `NullPrimitive`, neither returning).
namespace host::nrbf::wire {

enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

inline bool ValidPrimitive(uint8_t t) {
    return t >= 1 && t <= 18 && t != 4 && t != 17;
}

// Bytes a primitive takes at least (and exactly, for the fixed-size ones), so a count can be checked
// against the bytes left before anything is allocated.
inline size_t MinSize(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
    case PrimitiveType::String:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    default:
        return 8;
    }
}

struct Primitives {
    // A Char is one UTF-8 encoded character.
    template <class In> static char32_t Char(In &in) {
        uint8_t b = in.U8();
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0)
            in.BadChar();
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
            uint8_t n = in.U8();
            if ((n & 0xC0) != 0x80)
                in.BadChar();
            c = (c << 6) | (n & 0x3F);
        }
        return c;
    }

    template <class In> static Primitive Read(In &in, PrimitiveType t) {
        Primitive v;
        v.type = t;
        switch (t) {
        case PrimitiveType::Boolean:
            v.bits = in.U8() != 0;
            break;
        case PrimitiveType::Byte:
            v.bits = in.U8();
            break;
        case PrimitiveType::SByte:
            v.bits = static_cast<uint64_t>(int64_t{in.template Fixed<int8_t>()});
            break;
        case PrimitiveType::Char:
            v.bits = Char(in);
            break;
        case PrimitiveType::Decimal:
        case PrimitiveType::String:
            v.text = in.Text();
            break;
        case PrimitiveType::Double:
            v.bits = in.template Fixed<uint64_t>();
            break;
        case PrimitiveType::Single:
            v.bits = std::bit_cast<uint64_t>(static_cast<double>(std::bit_cast<float>(in.template Fixed<uint32_t>())));
            break;
        case PrimitiveType::Int16:
            v.bits = static_cast<uint64_t>(int64_t{in.template Fixed<int16_t>()});
            break;
        case PrimitiveType::UInt16:
            v.bits = in.template Fixed<uint16_t>();
            break;
        case PrimitiveType::Int32:
            v.bits = static_cast<uint64_t>(int64_t{in.template Fixed<int32_t>()});
            break;
        case PrimitiveType::UInt32:
            v.bits = in.template Fixed<uint32_t>();
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            v.bits = in.template Fixed<uint64_t>();
            break;
        case PrimitiveType::Null:
            in.NullPrimitive();
        }
        return v;
    }
};

} // namespace host::nrbf::wire
