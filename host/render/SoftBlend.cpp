#include "host/render/SoftBlend.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define NURO_BLEND_AVX2 1
#endif

namespace host {
namespace {

// Rows of the frame asked for ahead of the one blending: the frame is far bigger than the caches and a sprite's
// row is short, so one row ahead does not cover the wait.
constexpr int Ahead = 4;

// round(x / 255) for x in 0..65025.
inline Uint32 Div255(Uint32 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline Uint32 BlendPixel(Uint32 d, Uint32 s) {
    Uint32 a = s >> 24;
    if (a == 0)
        return d;
    if (a == 255)
        return s;
    Uint32 ia = 255 - a;
    Uint32 r = Div255(((s >> 16) & 0xff) * a + ((d >> 16) & 0xff) * ia);
    Uint32 g = Div255(((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * ia);
    Uint32 b = Div255((s & 0xff) * a + (d & 0xff) * ia);
    Uint32 outA = Div255(a * 255 + (d >> 24) * ia);
    return (outA << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits a lane: src * (a, a, a, 255) + dst * (255 - a), then / 255 rounded.
inline __m128i BlendHalf(__m128i s, __m128i d) {
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    __m128i srcMul = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLane);
    __m128i dstMul = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(s, srcMul), _mm_mullo_epi16(d, dstMul));
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

#if defined(NURO_BLEND_AVX2)
// The same blend eight pixels at a time, on machines that have the wider registers: the full-screen layers of
// the windows are most of a frame's drawing. Each 128-bit half works exactly as the four-pixel path does.
__attribute__((target("avx2"))) inline __m256i BlendHalf8(__m256i s, __m256i d) {
    __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i colourLanes = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    __m256i srcMul = _mm256_or_si256(_mm256_and_si256(alpha, colourLanes), alphaLane);
    __m256i dstMul = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(s, srcMul), _mm256_mullo_epi16(d, dstMul));
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// Blends whole groups of eight; answers how many pixels it did.
__attribute__((target("avx2"))) int BlendRow8(Uint32 *dst, const Uint32 *src, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + i));
        __m256i a = _mm256_and_si256(s, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1)
            continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i), s);
            continue;
        }
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(dst + i));
        __m256i lo = BlendHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        __m256i hi = BlendHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// Asked while statics are made, so the processor's features are read first.
const bool HasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// One colour of alpha a (neither 0 nor 255) over a row, as BlendRow makes it from a row of that colour: its part
// of each channel, src * (a, a, a, 255) + 128, is the same for every pixel, so only the frame's part is left to
// multiply. The full-screen shade under a window is drawn this way every frame.
void BlendColourRowScalar(Uint32 *dst, Uint32 colour, int count) {
    for (int i = 0; i < count; ++i)
        dst[i] = BlendPixel(dst[i], colour);
}

#if defined(__SSE2__)
int BlendColourRow4(Uint32 *dst, Uint32 colour, int count) {
    const Uint32 a = colour >> 24;
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    const __m128i srcMul = _mm_set_epi16(255, static_cast<short>(a), static_cast<short>(a), static_cast<short>(a), 255,
                                         static_cast<short>(a), static_cast<short>(a), static_cast<short>(a));
    const __m128i part = _mm_add_epi16(_mm_mullo_epi16(s, srcMul), _mm_set1_epi16(128));
    const __m128i dstMul = _mm_set1_epi16(static_cast<short>(255 - a));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + i));
        __m128i lo = _mm_add_epi16(part, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), dstMul));
        __m128i hi = _mm_add_epi16(part, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), dstMul));
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

#if defined(NURO_BLEND_AVX2)
__attribute__((target("avx2"))) int BlendColourRow8(Uint32 *dst, Uint32 colour, int count) {
    const Uint32 a = colour >> 24;
    const short sa = static_cast<short>(a);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    const __m256i srcMul = _mm256_set_epi16(255, sa, sa, sa, 255, sa, sa, sa, 255, sa, sa, sa, 255, sa, sa, sa);
    const __m256i part = _mm256_add_epi16(_mm256_mullo_epi16(s, srcMul), _mm256_set1_epi16(128));
    const __m256i dstMul = _mm256_set1_epi16(static_cast<short>(255 - a));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(dst + i));
        __m256i lo = _mm256_add_epi16(part, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), dstMul));
        __m256i hi = _mm256_add_epi16(part, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), dstMul));
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif

// The renderer's blitters divide by 255 rounding down: x / 255 for x in 0..65025, as (x + 1) * 257 >> 16.
inline Uint32 Floor255(Uint32 x) {
    return ((x + 1) * 257) >> 16;
}

// One pixel as the renderer's blitters make it: modulated (channel * mod / 255), then for BLEND the colour
// multiplied by its alpha and laid over dst, each step rounding down.
inline Uint32 StretchPixel(Uint32 d, Uint32 s, Uint32 mr, Uint32 mg, Uint32 mb, Uint32 ma, bool blend) {
    Uint32 sa = Floor255((s >> 24) * ma), sr = Floor255(((s >> 16) & 0xff) * mr);
    Uint32 sg = Floor255(((s >> 8) & 0xff) * mg), sb = Floor255((s & 0xff) * mb);
    if (!blend)
        return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    if (sa == 0)
        return d; // nothing of it: the blend leaves dst as it is
    if (sa < 255) {
        sr = Floor255(sr * sa), sg = Floor255(sg * sa), sb = Floor255(sb * sa);
        Uint32 ia = 255 - sa;
        sa += Floor255((d >> 24) * ia);
        sr += Floor255(((d >> 16) & 0xff) * ia);
        sg += Floor255(((d >> 8) & 0xff) * ia);
        sb += Floor255((d & 0xff) * ia);
    }
    return (sa << 24) | (sr << 16) | (sg << 8) | sb;
}

#if defined(__SSE2__)
inline __m128i Floor255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// StretchPixel on two pixels widened to 16 bits a lane.
inline __m128i StretchHalf(__m128i s, __m128i d, __m128i mod, bool blend) {
    s = Floor255x8(_mm_mullo_epi16(s, mod));
    if (!blend)
        return s;
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    // The colour by its alpha (an opaque pixel stays as it is: x * 255 / 255 is x); the alpha lane by 255.
    s = Floor255x8(_mm_mullo_epi16(s, _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLane)));
    __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(s, Floor255x8(_mm_mullo_epi16(d, inv)));
}
#endif

// A row of source pixels picked already, modulated and blended onto dst as StretchPixel does each.
void BlendPicked(Uint32 *d, const Uint32 *picked, int count, SDL_Color mod, bool blends) {
    const Uint32 mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
    const bool plain = (mr & mg & mb & ma) == 255;
    int x = 0;
#if defined(__SSE2__)
    const __m128i modLanes =
        _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb),
                      static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb));
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= count; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(picked + x));
        __m128i a = _mm_and_si128(p, alphaMask);
        if (blends && _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff)
            continue;
        if (blends && plain && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(d + x), p);
            continue;
        }
        __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + x));
        __m128i lo = StretchHalf(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero), modLanes, blends);
        __m128i hi = StretchHalf(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero), modLanes, blends);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x)
        d[x] = StretchPixel(d[x], picked[x], mr, mg, mb, ma, blends);
}

std::vector<Uint32> &StretchColumns() {
    static std::vector<Uint32> columns;
    return columns;
}
} // namespace

void SoftBlend::BlendRow(Uint32 *dst, const Uint32 *src, int count) {
    int i = 0;
#if defined(NURO_BLEND_AVX2)
    if (HasAvx2)
        i = BlendRow8(dst, src, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        __m128i a = _mm_and_si128(s, alphaMask);
        int none = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
        if (none == 0xffff)
            continue; // glyph gaps: nothing to do
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + i));
        __m128i lo = BlendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = BlendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        dst[i] = BlendPixel(dst[i], src[i]);
}

void SoftBlend::BlendColourRow(Uint32 *dst, Uint32 colour, int count) {
    const Uint32 a = colour >> 24;
    if (a == 0)
        return;
    if (a == 255) {
        std::fill(dst, dst + count, colour);
        return;
    }
    int i = 0;
#if defined(NURO_BLEND_AVX2)
    if (HasAvx2)
        i = BlendColourRow8(dst, colour, count);
#endif
#if defined(__SSE2__)
    i += BlendColourRow4(dst + i, colour, count - i);
#endif
    BlendColourRowScalar(dst + i, colour, count - i);
}

void SoftBlend::Copy(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Surface *src, const SDL_Rect &part, int x,
                     int y, bool opaque) {
    if (!frame || !src || frame->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        src->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    SDL_Rect whole{0, 0, src->w, src->h}, from{};
    if (!SDL_IntersectRect(&whole, &part, &from))
        return;
    // Where the part's top-left lands once a part reaching outside the source is cut down.
    x += from.x - part.x;
    y += from.y - part.y;
    SDL_Rect bounds{0, 0, frame->w, frame->h}, area{}, placed{x, y, from.w, from.h}, shown{};
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &placed, &shown))
        return;
#if defined(__SSE2__)
    for (int row = 0; row < std::min(Ahead, shown.h); ++row) {
        const char *line = static_cast<const char *>(frame->pixels) +
                           static_cast<size_t>(shown.y + row) * frame->pitch + static_cast<size_t>(shown.x) * 4;
        for (int b = 0; b < shown.w * 4; b += 64)
            _mm_prefetch(line + b, _MM_HINT_T0);
    }
#endif
    for (int row = 0; row < shown.h; ++row) {
        auto *d = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(frame->pixels) +
                                             static_cast<size_t>(shown.y + row) * frame->pitch) +
                  shown.x;
        const auto *s = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(src->pixels) +
                                                         static_cast<size_t>(from.y + shown.y - y + row) * src->pitch) +
                        (from.x + shown.x - x);
#if defined(__SSE2__)
        // The frame is bigger than the caches: ask for the next row while this one blends.
        if (row + Ahead < shown.h) {
            const char *next = reinterpret_cast<const char *>(d) + Ahead * frame->pitch;
            for (int b = 0; b < shown.w * 4; b += 64)
                _mm_prefetch(next + b, _MM_HINT_T0);
        }
#endif
        if (opaque)
            std::memcpy(d, s, static_cast<size_t>(shown.w) * 4);
        else
            BlendRow(d, s, shown.w);
    }
}

void SoftBlend::Fill(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Rect &rect, SDL_Color color) {
    if (!frame || frame->format->format != SDL_PIXELFORMAT_ARGB8888 || color.a == 0)
        return;
    SDL_Rect bounds{0, 0, frame->w, frame->h}, area{}, shown{};
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &rect, &shown))
        return;
    Uint32 p = (Uint32{color.a} << 24) | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | Uint32{color.b};
    for (int row = 0; row < shown.h; ++row) {
        auto *d = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(frame->pixels) +
                                             static_cast<size_t>(shown.y + row) * frame->pitch) +
                  shown.x;
        BlendColourRow(d, p, shown.w);
    }
}

bool SoftBlend::Stretch(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Surface *src, const SDL_Rect &part,
                        const SDL_Rect &to, SDL_Color mod, SDL_BlendMode blend) {
    if (!frame || !src || frame->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        src->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(src) || SDL_MUSTLOCK(frame))
        return false;
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE)
        return false;
    // The renderer takes the part within its texture, leaving the rect it lands on as it was.
    SDL_Rect whole{0, 0, src->w, src->h}, from{};
    if (!SDL_IntersectRect(&whole, &part, &from) || to.w <= 0 || to.h <= 0)
        return true;
    const bool scaled = from.w != to.w || from.h != to.h;
    // A scaled copy reaching outside the frame goes through a scratch picture and other blitters there.
    if (scaled && (to.x < 0 || to.y < 0 || to.x + to.w > frame->w || to.y + to.h > frame->h))
        return false;
    SDL_Rect bounds{0, 0, frame->w, frame->h}, area{};
    if (!SDL_IntersectRect(&bounds, &clip, &area))
        return true;

    // The renderer's clipping: the rect is cut to the clip in its own pixels and the source by the same share,
    // both then rounded, so a clipped copy's scale is that of the rounded parts, not the whole.
    const double scaleW = static_cast<double>(to.w) / from.w, scaleH = static_cast<double>(to.h) / from.h;
    double sx0 = from.x, sy0 = from.y, sx1 = sx0 + from.w, sy1 = sy0 + from.h;
    double dx0 = to.x - area.x, dy0 = to.y - area.y, dx1 = dx0 + to.w, dy1 = dy0 + to.h;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > area.w) {
        sx1 -= (dx1 - area.w) / scaleW;
        dx1 = area.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > area.h) {
        sy1 -= (dy1 - area.h) / scaleH;
        dy1 = area.h;
    }
    dx0 += area.x, dx1 += area.x, dy0 += area.y, dy1 += area.y;
    auto round = [](double v) { return static_cast<int>(std::round(v)); };
    SDL_Rect fs{round(sx0), round(sy0), round(sx1 - sx0), round(sy1 - sy0)};
    SDL_Rect fd{round(dx0), round(dy0), round(dx1 - dx0), round(dy1 - dy0)};
    if (!SDL_IntersectRect(&whole, &fs, &fs) || !SDL_IntersectRect(&area, &fd, &fd))
        return true;

    // The scaler's steps: 16.16 fixed point from the middle of the first pixel.
    const int incx = (fs.w << 16) / fd.w, incy = (fs.h << 16) / fd.h;
    auto &columns = StretchColumns();
    columns.resize(static_cast<size_t>(fd.w));
    Uint32 posx = static_cast<Uint32>(incx / 2);
    for (int x = 0; x < fd.w; ++x, posx += static_cast<Uint32>(incx))
        columns[x] = static_cast<Uint32>(fs.x) + (posx >> 16);

    const bool blends = blend == SDL_BLENDMODE_BLEND;
    const bool plain = (mod.r & mod.g & mod.b & mod.a) == 255;
    static std::vector<Uint32> picked;
    picked.resize(static_cast<size_t>(fd.w));
    Uint32 posy = static_cast<Uint32>(incy / 2);
    for (int row = 0; row < fd.h; ++row, posy += static_cast<Uint32>(incy)) {
        const auto *s = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(src->pixels) +
                                                         static_cast<size_t>(fs.y + (posy >> 16)) * src->pitch);
        auto *d = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(frame->pixels) +
                                             static_cast<size_t>(fd.y + row) * frame->pitch) +
                  fd.x;
        if (plain && !blends) {
            for (int x = 0; x < fd.w; ++x)
                d[x] = s[columns[x]];
            continue;
        }
        for (int x = 0; x < fd.w; ++x)
            picked[x] = s[columns[x]];
        BlendPicked(d, picked.data(), fd.w, mod, blends);
    }
    return true;
}

bool SoftBlend::Turned(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Surface *src, const SDL_Vertex quad[6],
                       SDL_BlendMode blend) {
    if (!frame || !src || frame->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        src->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(src) || SDL_MUSTLOCK(frame) || src->w <= 0 ||
        src->h <= 0)
        return false;
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE)
        return false;
    const SDL_Vertex &bl = quad[0], &br = quad[1], &tr = quad[2], &tl = quad[5];
    auto same = [](SDL_FPoint a, SDL_FPoint b, float eps) {
        return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
    };
    auto sameColour = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (int k = 1; k < 6; ++k)
        if (!sameColour(quad[k].color, bl.color))
            return false;
    if (!same(quad[3].position, bl.position, 1e-4f) || !same(quad[4].position, tr.position, 1e-4f) ||
        !same(quad[3].tex_coord, bl.tex_coord, 1e-6f) || !same(quad[4].tex_coord, tr.tex_coord, 1e-6f))
        return false;
    const SDL_FPoint far{br.position.x + tl.position.x - bl.position.x, br.position.y + tl.position.y - bl.position.y};
    const SDL_FPoint farUv{br.tex_coord.x + tl.tex_coord.x - bl.tex_coord.x,
                           br.tex_coord.y + tl.tex_coord.y - bl.tex_coord.y};
    if (!same(far, tr.position, 0.01f) || !same(farUv, tr.tex_coord, 1e-4f))
        return false;

    // Frame point p = bl + s * (br - bl) + t * (tl - bl); s and t in [0, 1) inside. The renderer's triangles
    // take their corners at whole pixels, cut towards zero.
    const double ox = std::trunc(bl.position.x), oy = std::trunc(bl.position.y);
    const double e1x = std::trunc(br.position.x) - ox, e1y = std::trunc(br.position.y) - oy;
    const double e2x = std::trunc(tl.position.x) - ox, e2y = std::trunc(tl.position.y) - oy;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-9)
        return true; // no area: nothing shows
    // Source pixels along s and t. The renderer's triangles spread a texture coordinate of 0..1 over the pixels
    // 0..size - 1 and take the pixel a point falls in, so the last column and row show only at the very edge.
    const double sw = src->w - 1, sh = src->h - 1;
    const double u0 = bl.tex_coord.x * sw, v0 = bl.tex_coord.y * sh;
    const double uS = (br.tex_coord.x - bl.tex_coord.x) * sw, vS = (br.tex_coord.y - bl.tex_coord.y) * sh;
    const double uT = (tl.tex_coord.x - bl.tex_coord.x) * sw, vT = (tl.tex_coord.y - bl.tex_coord.y) * sh;

    float x0 = std::min({bl.position.x, br.position.x, tr.position.x, tl.position.x});
    float x1 = std::max({bl.position.x, br.position.x, tr.position.x, tl.position.x});
    float y0 = std::min({bl.position.y, br.position.y, tr.position.y, tl.position.y});
    float y1 = std::max({bl.position.y, br.position.y, tr.position.y, tl.position.y});
    SDL_Rect bounds{0, 0, frame->w, frame->h}, area{}, box{}, shown{};
    box.x = static_cast<int>(std::floor(x0)) - 1;
    box.y = static_cast<int>(std::floor(y0)) - 1;
    box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &box, &shown))
        return true;

    const SDL_Color mod = bl.color;
    const bool blends = blend == SDL_BLENDMODE_BLEND;
    // s and t step by these along a row.
    const double sx = e2y / det, tx = -e1y / det;
    const double uX = uS * sx + uT * tx, vX = vS * sx + vT * tx;
    // The x range of a row's pixel middles where a + b * cx lies in [0, 1).
    auto inside = [](double a, double b, int &lo, int &hi) {
        if (b == 0) {
            if (a < 0 || a >= 1)
                hi = lo - 1;
            return;
        }
        double atZero = -a / b, atOne = (1 - a) / b;
        if (b > 0) {
            lo = std::max(lo, static_cast<int>(std::ceil(atZero - 0.5)));
            hi = std::min(hi, static_cast<int>(std::ceil(atOne - 0.5)) - 1);
        } else {
            hi = std::min(hi, static_cast<int>(std::floor(atZero - 0.5)));
            lo = std::max(lo, static_cast<int>(std::floor(atOne - 0.5)) + 1);
        }
    };
    // Source positions in 16.16 fixed point; inside the quad they stay within the picture, the clamp only
    // catches the rounding at its edges.
    constexpr double One = 65536.0;
    const int64_t maxU = int64_t{src->w - 1} << 16, maxV = int64_t{src->h - 1} << 16;
    const auto stepU = static_cast<int64_t>(std::llround(uX * One)),
               stepV = static_cast<int64_t>(std::llround(vX * One));
    auto &picked = StretchColumns();
    picked.resize(static_cast<size_t>(shown.w));
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const double cy = y + 0.5 - oy;
        // s and t at cx = 0 of this row.
        const double sA = (-ox * e2y - cy * e2x) / det, tA = (e1x * cy + e1y * ox) / det;
        int lo = shown.x, hi = shown.x + shown.w - 1;
        inside(sA, sx, lo, hi);
        inside(tA, tx, lo, hi);
        if (lo > hi)
            continue;
        const double uA = u0 + uS * sA + uT * tA, vA = v0 + vS * sA + vT * tA;
        auto u = static_cast<int64_t>(std::floor((uA + uX * (lo + 0.5)) * One));
        auto v = static_cast<int64_t>(std::floor((vA + vX * (lo + 0.5)) * One));
        const int count = hi - lo + 1;
        for (int x = 0; x < count; ++x, u += stepU, v += stepV) {
            const int64_t cu = std::clamp<int64_t>(u, 0, maxU), cv = std::clamp<int64_t>(v, 0, maxV);
            picked[x] = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(src->pixels) +
                                                         static_cast<size_t>(cv >> 16) * src->pitch)[cu >> 16];
        }
        auto *d =
            reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(frame->pixels) + static_cast<size_t>(y) * frame->pitch) +
            lo;
        BlendPicked(d, picked.data(), count, mod, blends);
    }
    return true;
}

} // namespace host
