/*
 * Reads a PNG file into memory, joins its compressed picture data and inflates that data row by
 * row into an ARGB8888 surface. Open must succeed first: it checks the chunks, starts the zlib
 * stream and allocates the surface. Step then inflates a row, undoes its filter against the row
 * above and packs the pixels, so rows can only come in order from the top. Take hands the surface
 * over once the last row is written, and whatever is still held goes with the decoder.
 */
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
// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// an int. The bytes 00 00 00 0D give 13.
uint32_t BigEndian(const unsigned char *p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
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
    // SSE2 has no 16-bit absolute value, so the larger of x and -x stands in for it.
    auto abs16 = [zero](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    // The pixels to the left (a) and upper left (c) count as zero for the first pixel of a row.
    __m128i a = zero, c = zero;
    for (size_t i = 0; i < n; i += bpp) {
        const __m128i b = load(prev + i), x = load(row + i);
        // With p = a + b - c, the distances are p - a = b - c and p - b = a - c, and p - c is
        // their sum. The sum must be taken while both still have their signs, so their absolute
        // values come after it.
        __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
        __m128i pc = abs16(_mm_add_epi16(pa, pb));
        pa = abs16(pa);
        pb = abs16(pb);
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        // Ties go to a, then b, then c, the order the encoder used. For a = 10, b = 20, c = 12 the
        // distances are 8, 2 and 6, so b is the prediction.
        const __m128i useA = _mm_cmpeq_epi16(pa, smallest),
                      useB = _mm_andnot_si128(useA, _mm_cmpeq_epi16(pb, smallest));
        const __m128i useC = _mm_andnot_si128(_mm_or_si128(useA, useB), _mm_set1_epi16(-1));
        const __m128i pred =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(useA, a), _mm_and_si128(useB, b)), _mm_and_si128(useC, c));
        // The sum wraps modulo 256: 200 + 100 gives 44. Without the mask the pack below would
        // saturate it to 255.
        a = _mm_and_si128(_mm_add_epi16(x, pred), _mm_set1_epi16(0xff));
        const uint32_t v = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(a, a)));
        // Only bpp bytes are written, so with three channels the next pixel's first byte, still
        // filtered, is left alone.
        std::memcpy(row + i, &v, bpp);
        c = b;
    }
}

// Undoes one row's filter in place; prev is the row above, already undone (zeros for the first row).
bool Unfilter(int type, unsigned char *row, const unsigned char *prev, size_t n, int bpp) {
    switch (type) {
    case 0:
        return true;
    // Adds the byte one pixel to the left. The first pixel has none and stands as it is.
    case 1:
        for (size_t i = bpp; i < n; ++i)
            row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i)
            row[i] = static_cast<unsigned char>(row[i] + prev[i]);
        return true;
    case 3:
        // The first pixel has no left neighbour, so its average is half the byte above.
        for (int i = 0; i < bpp; ++i)
            row[i] = static_cast<unsigned char>(row[i] + (prev[i] >> 1));
        // The sum is made in int and so does not wrap before it is halved: 200 and 100 average to
        // 150.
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

// A failed Open or Step leaves the cleanup to the decoder's destructor.
SDL_Surface *DecodePng(const std::filesystem::path &file) {
    PngDecoder decoder;
    if (!decoder.Open(file) || !decoder.Step(decoder.Height()))
        return nullptr;
    return decoder.Take();
}

PngDecoder::~PngDecoder() {
    if (stream_) {
        inflateEnd(static_cast<z_stream *>(stream_));
        delete static_cast<z_stream *>(stream_);
    }
    if (surface_)
        SDL_FreeSurface(surface_);
}

bool PngDecoder::Open(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    // The stream was opened at its end, so its position is the file's size.
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || bytes.compare(0, 8, reinterpret_cast<const char *>(signature), 8) != 0)
        return false;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    uint32_t w = 0, h = 0;
    int type = -1;
    bool ended = false;
    // A chunk is 4 bytes of length, 4 of name, the body and a 4-byte checksum, which is stepped
    // over unread. The loop condition also keeps the subtraction in the length check from wrapping
    // below zero.
    for (size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const uint32_t length = BigEndian(data + at);
        if (length > bytes.size() - at - 12)
            return false;
        const std::string_view name(bytes.data() + at + 4, 4);
        const unsigned char *body = data + at + 8;
        if (name == "IHDR") {
            // 8 bits a channel, RGB or RGBA, the standard compression and filters, not interlaced.
            if (length != 13 || body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] || body[11] || body[12])
                return false;
            w = BigEndian(body);
            h = BigEndian(body + 4);
            type = body[9];
        } else if (name == "IDAT") {
            // One zlib stream may be split over several IDAT chunks at any byte, so the bodies are
            // joined before inflating.
            idat_.append(reinterpret_cast<const char *>(body), length);
        } else if (name == "IEND") {
            ended = true;
        } else if (name == "tRNS" || name == "PLTE") {
            return false;
        }
        at += 12 + size_t(length);
    }
    // The size limit keeps the pixel buffer within 1 GiB and the row length well inside an int.
    // The last test leaves room for the two header bytes skipped below.
    if (type < 0 || !ended || w == 0 || h == 0 || w > 16384 || h > 16384 || idat_.size() < 2)
        return false;
    // The zlib stream inflated raw: its header skipped and its checksum not summed (these are our build's
    // files, and a damaged stream still fails the inflate or comes out short).
    auto *z = new z_stream{};
    if (inflateInit2(z, -15) != Z_OK) {
        delete z;
        return false;
    }
    stream_ = z;
    // The stream reads straight out of idat_, which must not change or move while rows are still
    // to be decoded.
    z->next_in = reinterpret_cast<Bytef *>(idat_.data() + 2);
    z->avail_in = static_cast<uInt>(idat_.size() - 2);
    // Every row is written by the decode, so the pixels are not cleared first: a big picture's memory is then
    // touched a slice at a time, as its rows come, not all in the step that opens it.
    void *pixels = SDL_malloc(size_t(w) * h * 4);
    if (!pixels)
        return false;
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, int(w), int(h), 32, int(w) * 4, SDL_PIXELFORMAT_ARGB8888);
    // Until the flag below is cleared the surface does not own the pixels, so a failure here frees
    // them by hand. The stream is already in stream_ for the destructor to end.
    if (!surface_) {
        SDL_free(pixels);
        return false;
    }
    surface_->flags &= ~SDL_PREALLOC; // freed with the surface
    width_ = int(w);
    height_ = int(h);
    bpp_ = type == 6 ? 4 : 3;
    // Both rows start as zeros, which gives the first picture row its blank row above.
    rows_.assign(2 * (size_t(width_) * bpp_ + 1), 0);
    return true;
}

bool PngDecoder::Step(int rows) {
    if (!surface_ || failed_)
        return false;
    auto *z = static_cast<z_stream *>(stream_);
    const size_t stride = size_t(width_) * bpp_;
    for (int n = 0; n < rows && next_ < height_; ++n, ++next_) {
        // The two buffers swap roles by the row's parity: row 0 goes in the first with the second
        // above it, row 1 the other way round.
        unsigned char *prev = rows_.data() + ((next_ + 1) % 2) * (stride + 1);
        unsigned char *row = rows_.data() + (next_ % 2) * (stride + 1);
        z->next_out = row;
        z->avail_out = static_cast<uInt>(stride + 1);
        const int rc = inflate(z, Z_SYNC_FLUSH);
        // A row counts only when filled whole, filter byte included. The end of the stream is
        // normal on the last row; if it came earlier, the next row stays unfilled and fails.
        if (z->avail_out != 0 || (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) ||
            !Unfilter(row[0], row + 1, prev + 1, stride, bpp_)) {
            // Later calls fail at once, and Take will not give out the partial picture.
            failed_ = true;
            return false;
        }
        auto *out =
            reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(surface_->pixels) + size_t(next_) * surface_->pitch);
        const unsigned char *p = row + 1;
        // R, G, B, A bytes 12 34 56 80 (hex) become 0x80123456. RGB pixels get full alpha.
        if (bpp_ == 4)
            for (int x = 0; x < width_; ++x, p += 4)
                out[x] = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        else
            for (int x = 0; x < width_; ++x, p += 3)
                out[x] = 0xff000000u | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
    }
    return true;
}

// Giving up the pointer keeps the destructor from freeing the caller's surface, and makes a second
// call return null.
SDL_Surface *PngDecoder::Take() {
    if (!Done() || failed_)
        return nullptr;
    SDL_Surface *s = surface_;
    surface_ = nullptr;
    return s;
}

} // namespace host
