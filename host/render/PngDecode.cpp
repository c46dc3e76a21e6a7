#include "host/render/PngDecode.h"

#include <SDL.h>
#include <emmintrin.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {
uint32_t BigEndian(const unsigned char *p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The pixel data: the IDAT chunks' zlib stream, inflated raw (the header skipped and the checksum not summed:
// these are our build's files, and a damaged stream still fails the inflate or comes out short).
bool Inflate(const std::string &compressed, unsigned char *out, size_t size) {
    if (compressed.size() < 2)
        return false;
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data() + 2));
    z.avail_in = static_cast<uInt>(compressed.size() - 2);
    z.next_out = out;
    z.avail_out = static_cast<uInt>(size);
    const int rc = inflate(&z, Z_FINISH);
    const bool whole = (rc == Z_STREAM_END || rc == Z_BUF_ERROR || rc == Z_OK) && z.avail_out == 0;
    inflateEnd(&z);
    return whole;
}

// The Paeth filter, a pixel at a time in 16-bit lanes: each pixel needs the one before it undone, so the lanes
// are the pixel's channels.
template <int bpp> void Paeth(unsigned char *row, const unsigned char *prev, size_t n) {
    const __m128i zero = _mm_setzero_si128();
    auto load = [zero](const unsigned char *p) {
        uint32_t v = 0;
        std::memcpy(&v, p, bpp);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), zero);
    };
    auto abs16 = [zero](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    __m128i a = zero, c = zero;
    for (size_t i = 0; i < n; i += bpp) {
        const __m128i b = load(prev + i), x = load(row + i);
        __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
        __m128i pc = abs16(_mm_add_epi16(pa, pb));
        pa = abs16(pa);
        pb = abs16(pb);
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        const __m128i useA = _mm_cmpeq_epi16(pa, smallest),
                      useB = _mm_andnot_si128(useA, _mm_cmpeq_epi16(pb, smallest));
        const __m128i useC = _mm_andnot_si128(_mm_or_si128(useA, useB), _mm_set1_epi16(-1));
        const __m128i pred =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(useA, a), _mm_and_si128(useB, b)), _mm_and_si128(useC, c));
        a = _mm_and_si128(_mm_add_epi16(x, pred), _mm_set1_epi16(0xff));
        const uint32_t v = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(a, a)));
        std::memcpy(row + i, &v, bpp);
        c = b;
    }
}

// Undoes one row's filter in place; prev is the row above, already undone (zeros for the first row).
bool Unfilter(int type, unsigned char *row, const unsigned char *prev, size_t n, int bpp) {
    switch (type) {
    case 0:
        return true;
    case 1:
        for (size_t i = bpp; i < n; ++i)
            row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i)
            row[i] = static_cast<unsigned char>(row[i] + prev[i]);
        return true;
    case 3:
        for (int i = 0; i < bpp; ++i)
            row[i] = static_cast<unsigned char>(row[i] + (prev[i] >> 1));
        for (size_t i = bpp; i < n; ++i)
            row[i] = static_cast<unsigned char>(row[i] + ((row[i - bpp] + prev[i]) >> 1));
        return true;
    case 4:
        if (bpp == 4)
            Paeth<4>(row, prev, n);
        else
            Paeth<3>(row, prev, n);
        return true;
    default:
        return false;
    }
}
} // namespace

SDL_Surface *DecodePng(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return nullptr;
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return nullptr;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || bytes.compare(0, 8, reinterpret_cast<const char *>(signature), 8) != 0)
        return nullptr;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    uint32_t w = 0, h = 0;
    int type = -1;
    std::string idat;
    bool ended = false;
    for (size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const uint32_t length = BigEndian(data + at);
        if (length > bytes.size() - at - 12)
            return nullptr;
        const std::string_view name(bytes.data() + at + 4, 4);
        const unsigned char *body = data + at + 8;
        if (name == "IHDR") {
            // 8 bits a channel, RGB or RGBA, the standard compression and filters, not interlaced.
            if (length != 13 || body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] || body[11] || body[12])
                return nullptr;
            w = BigEndian(body);
            h = BigEndian(body + 4);
            type = body[9];
        } else if (name == "IDAT") {
            idat.append(reinterpret_cast<const char *>(body), length);
        } else if (name == "IEND") {
            ended = true;
        } else if (name == "tRNS" || name == "PLTE") {
            return nullptr;
        }
        at += 12 + size_t(length);
    }
    if (type < 0 || !ended || w == 0 || h == 0 || w > 16384 || h > 16384)
        return nullptr;
    const int bpp = type == 6 ? 4 : 3;
    const size_t stride = size_t(w) * bpp;
    const size_t rawSize = (stride + 1) * h;
    std::unique_ptr<unsigned char[]> raw(new unsigned char[rawSize]);
    if (!Inflate(idat, raw.get(), rawSize))
        return nullptr;
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    const std::vector<unsigned char> zeros(stride, 0);
    const unsigned char *prev = zeros.data();
    for (uint32_t y = 0; y < h; ++y) {
        unsigned char *row = raw.get() + y * (stride + 1);
        if (!Unfilter(row[0], row + 1, prev, stride, bpp)) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        prev = row + 1;
        auto *out = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(surface->pixels) + size_t(y) * surface->pitch);
        const unsigned char *p = row + 1;
        if (bpp == 4)
            for (uint32_t x = 0; x < w; ++x, p += 4)
                out[x] = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        else
            for (uint32_t x = 0; x < w; ++x, p += 3)
                out[x] = 0xff000000u | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
    }
    return surface;
}

} // namespace host
