/*
 * Turns registered surfaces into scaled, flipped and tinted copies, found by a key built from the
 * source's serial and the draw's own values. Register files the pixels under a new serial, Find
 * counts sightings and makes the copy once the budgets allow, and EndFrame ages out what was not
 * asked for. Blit samples through the same row and column helpers as Make, so both pick the same
 * source pixels. Everything lives in one unguarded global state, including the column table that
 * has to be filled before a row is made.
 */
#include "host/render/CopyCache.h"

#include "host/log/Log.h"
#include "host/render/SoftBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host {
namespace {

struct Source {
    uint64_t serial = 0;           // never reused, so a texture made again at a freed address never finds old copies
    SDL_Surface *pixels = nullptr; // ARGB8888, referenced
    bool opaque = false;           // every pixel's alpha is 255
};

struct Key {
    uint64_t serial; // 0: a flat rectangle
    SDL_Rect src;
    int w, h, flip;
    Uint32 tint;
    bool operator==(const Key &o) const {
        return serial == o.serial && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
               w == o.w && h == o.h && flip == o.flip && tint == o.tint;
    }
};

struct KeyHash {
    size_t operator()(const Key &k) const {
        // The hash takes in each field that equality compares, so equal keys land in the same
        // bucket. The last shift folds high bits down into the low ones.
        uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
        for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h, k.flip, static_cast<int>(k.tint)})
            h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

struct Copy {
    CopyCache::Ready ready; // no pixels: seen once, not made yet
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    int seen = 0; // how often asked for, up to LargeSightings
};

struct State {
    bool enabled = false;
    // Starts at 1 because 0 already means a flat rectangle in a key and an unregistered texture in
    // Serial.
    uint64_t nextSerial = 1;
    uint64_t frame = 0;
    // The sum of bytes over the copies made; Find adds to it and Drop takes the same amount off.
    size_t bytes = 0;
    size_t framePixels = 0;
    std::unordered_map<SDL_Texture *, Source> sources;
    std::unordered_map<Key, Copy, KeyHash> copies;
    std::vector<uint32_t> columns;
    bool recording = false;
    bool steady = true;
    std::vector<Key> recorded;
};
// Never destroyed: the surfaces and textures it holds stay reachable until the renderer clears them.
State &g = *new State();

Uint32 Pack(SDL_Color c) {
    return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

// Source columns of the copy's columns x0 .. x0 + count - 1, into g.columns.
void Columns(const SDL_Rect &src, int w, int flip, int x0, int count) {
    g.columns.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Doubling both sides samples at the pixel's centre in whole numbers. Four source columns
        // shrunk to two give 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3. The result stays below src.w, and 64
        // bits keep the product from overflowing.
        int sx = static_cast<int>((int64_t{2} * (x0 + i) + 1) * src.w / (int64_t{2} * w));
        // Mirrored after sampling, so columns 1 and 3 of four become 2 and 0.
        if (flip & SDL_FLIP_HORIZONTAL)
            sx = src.w - 1 - sx;
        g.columns[i] = static_cast<uint32_t>(src.x + sx);
    }
}

// The source row of the copy's row y.
int SourceRow(const SDL_Rect &src, int h, int flip, int y) {
    int sy = static_cast<int>((int64_t{2} * y + 1) * src.h / (int64_t{2} * h));
    if (flip & SDL_FLIP_VERTICAL)
        sy = src.h - 1 - sy;
    return sy;
}

// A row of the copy taken from source row sy at the columns in g.columns, into row; answers the alphas of the
// row and-ed together.
Uint32 MakeRow(const SDL_Surface *in, const SDL_Rect &src, int sy, SDL_Color tint, Uint32 *row) {
    const Uint32 tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    // The and is 255 only when all four channels are 255, and then pixels pass through unchanged.
    const bool plain = (tr & tg & tb & ta) == 255;
    const auto *inRow = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(in->pixels) +
                                                         static_cast<size_t>(src.y + sy) * in->pitch);
    Uint32 alphaAll = 0xff;
    const size_t count = g.columns.size();
    for (size_t x = 0; x < count; ++x) {
        Uint32 p = inRow[g.columns[x]];
        if (!plain) {
            // Each division drops its remainder: a channel of 200 under a tint of 128 gives 25600
            // / 255 = 100.
            Uint32 a = ((p >> 24) * ta) / 255, r = (((p >> 16) & 0xff) * tr) / 255;
            Uint32 gg = (((p >> 8) & 0xff) * tg) / 255, b = ((p & 0xff) * tb) / 255;
            p = (a << 24) | (r << 16) | (gg << 8) | b;
        }
        alphaAll &= p >> 24;
        row[x] = p;
    }
    return alphaAll;
}

// Nearest sampling at pixel centres, flips and the renderer's own modulation (channel * tint / 255), so the
// copy shows what the scaled, tinted draw would have.
SDL_Surface *Make(const SDL_Surface *in, const SDL_Rect &src, int w, int h, int flip, SDL_Color tint, bool &opaque) {
    // The caller owns the new surface. A null in asks for a solid fill of the tint, and then src
    // and flip are not read.
    SDL_Surface *out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    opaque = true;
    if (!in) {
        Uint32 p = Pack(tint);
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(out->pixels) + y * out->pitch);
            for (int x = 0; x < w; ++x)
                row[x] = p;
        }
        opaque = tint.a == 255;
        return out;
    }
    // Every row uses the same columns, so they are worked out once, before the first MakeRow.
    Columns(src, w, flip, 0, w);
    Uint32 alphaAll = 0xff;
    for (int y = 0; y < h; ++y)
        alphaAll &= MakeRow(in, src, SourceRow(src, h, flip, y), tint,
                            reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(out->pixels) + y * out->pitch));
    opaque = alphaAll == 0xff;
    return out;
}

void Drop(Copy &c) {
    if (c.ready.texture)
        SDL_DestroyTexture(c.ready.texture);
    if (c.ready.pixels)
        SDL_FreeSurface(c.ready.pixels);
    // Subtracted before the reset, which sets bytes to zero and the pointers to null, so dropping
    // the same entry again changes nothing.
    g.bytes -= c.bytes;
    c = Copy{};
}
} // namespace

void CopyCache::SetEnabled(bool enabled) {
    g.enabled = enabled;
}
bool CopyCache::Enabled() {
    return g.enabled;
}

void CopyCache::Register(SDL_Texture *texture, SDL_Surface *pixels) {
    if (!texture || !pixels)
        return;
    // Registering a texture again first releases the old surface. The new serial below then keeps
    // copies of the old pixels from matching.
    Forget(texture);
    SDL_Surface *own = nullptr;
    // A surface already in the right format is shared by raising its reference count, which
    // SDL_FreeSurface lowers again in Forget or Clear. One that needs locking is converted, since
    // its pixels are read here without a lock.
    if (pixels->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(pixels)) {
        own = pixels;
        ++own->refcount;
    } else {
        own = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!own)
            return; // such a texture just draws the ordinary way
    }
    // A row at a time, all its pixels and-ed together (no early exit inside the row, so it goes wide).
    bool opaque = true;
    for (int y = 0; y < own->h && opaque; ++y) {
        const auto *row = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(own->pixels) + y * own->pitch);
        Uint32 all = 0xffffffffu;
        for (int x = 0; x < own->w; ++x)
            all &= row[x];
        opaque = (all >> 24) == 0xff;
    }
    g.sources[texture] = Source{g.nextSerial++, own, opaque};
}

SDL_Surface *CopyCache::Pixels(SDL_Texture *texture) {
    auto it = g.sources.find(texture);
    return it == g.sources.end() ? nullptr : it->second.pixels;
}

bool CopyCache::Opaque(SDL_Texture *texture) {
    auto it = g.sources.find(texture);
    return it != g.sources.end() && it->second.opaque;
}

void CopyCache::Forget(SDL_Texture *texture) {
    auto it = g.sources.find(texture);
    if (it == g.sources.end())
        return;
    // Its copies can no longer be found (the serial is gone); the next sweep frees them.
    SDL_FreeSurface(it->second.pixels);
    g.sources.erase(it);
}

const CopyCache::Ready *CopyCache::Find(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect &src, int w, int h,
                                        int flip, SDL_Color tint, bool withTexture) {
    if (!g.enabled || !renderer || w <= 0 || h <= 0)
        return nullptr;
    const Source *source = nullptr;
    if (texture) {
        auto it = g.sources.find(texture);
        if (it == g.sources.end())
            return nullptr;
        source = &it->second;
        const SDL_Surface *px = source->pixels;
        // MakeRow indexes the surface without checking bounds, so the part has to lie wholly
        // inside it.
        if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > px->w || src.y + src.h > px->h)
            return nullptr;
    }
    // A flat rectangle ignores src and flip, so both are zeroed and equal sizes and tints share
    // one entry.
    Key key{source ? source->serial : 0, texture ? src : SDL_Rect{}, w, h, texture ? flip : 0, Pack(tint)};
    // The entry goes in even when null is returned below: that is how a first sighting is
    // remembered. References to map entries survive rehashing, so a returned pointer holds until
    // its entry is dropped.
    auto [it, fresh] = g.copies.try_emplace(key);
    Copy &copy = it->second;
    copy.lastUsed = g.frame;
    copy.seen = std::min(copy.seen + 1, LargeSightings);
    // Noted before anything is made, so a copy made by this very call still counts as unsteady.
    if (g.recording) {
        if (copy.ready.pixels)
            g.recorded.push_back(key);
        else
            g.steady = false;
    }
    if (!copy.ready.pixels) {
        if (fresh)
            return nullptr;
        size_t pixels = static_cast<size_t>(w) * h;
        // A picture near the frame's size costs more to copy than to draw once: it waits until it stays.
        if (pixels >= LargePixels && copy.seen < LargeSightings)
            return nullptr;
        // A refused entry stays in the map and is tried again at the next request. A 1920 x 1080
        // copy takes 2073600 of the frame's 2097152 pixels, leaving 23552 for others.
        if (g.bytes + pixels * 4 > MaxBytes || g.framePixels + pixels > FramePixelBudget)
            return nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        if (texture && (SDL_GetTextureBlendMode(texture, &blend) != 0 ||
                        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE)))
            return nullptr;
        bool opaque = false;
        SDL_Surface *made = Make(source ? source->pixels : nullptr, src, w, h, flip, tint, opaque);
        if (!made)
            return nullptr;
        g.framePixels += pixels;
        copy.ready.pixels = made;
        // Without blending the picture replaces what lies beneath whatever its alpha, so its copy
        // counts as opaque too.
        copy.ready.opaque = opaque || blend == SDL_BLENDMODE_NONE;
        copy.bytes = pixels * 4;
        g.bytes += copy.bytes;
    }
    if (withTexture && !copy.ready.texture) {
        copy.ready.texture = SDL_CreateTextureFromSurface(renderer, copy.ready.pixels);
        // The pixel copy is kept on failure, so a later call retries just the texture.
        if (!copy.ready.texture) {
            Log::Error(std::string("render: cannot make a sprite copy: ") + SDL_GetError());
            return nullptr;
        }
        // Opaque copies go as plain row copies; the rest blend by their own alpha, the tint already in it.
        SDL_SetTextureBlendMode(copy.ready.texture, copy.ready.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return &copy.ready;
}

const CopyCache::Ready *CopyCache::Made(SDL_Texture *texture, const SDL_Rect &src, int w, int h, int flip,
                                        SDL_Color tint) {
    if (!g.enabled || !texture || w <= 0 || h <= 0)
        return nullptr;
    auto source = g.sources.find(texture);
    if (source == g.sources.end())
        return nullptr;
    // The part needs no bounds check here, because Find makes copies only for parts that passed
    // it. An entry still waiting for its pixels answers null.
    auto it = g.copies.find(Key{source->second.serial, src, w, h, flip, Pack(tint)});
    return it == g.copies.end() || !it->second.ready.pixels ? nullptr : &it->second.ready;
}

bool CopyCache::Blit(SDL_Surface *frame, const SDL_Rect &clip, SDL_Texture *texture, const SDL_Rect &src, int w, int h,
                     int flip, SDL_Color tint, int x, int y) {
    if (!frame || frame->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(frame) || !texture || w <= 0 ||
        h <= 0)
        return false;
    auto it = g.sources.find(texture);
    if (it == g.sources.end())
        return false;
    const SDL_Surface *px = it->second.pixels;
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > px->w || src.y + src.h > px->h)
        return false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE))
        return false;
    SDL_Rect bounds{0, 0, frame->w, frame->h}, area{}, placed{x, y, w, h}, shown{};
    // Nothing of the picture falls inside the clip, so the draw is complete and no fallback is
    // needed.
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &placed, &shown))
        return true;
    // Sampling starts at the first visible column: a picture placed at x = -10 on a frame clipped
    // at 0 starts with its column 10.
    Columns(src, w, flip, shown.x - x, shown.w);
    static std::vector<Uint32> row;
    row.resize(static_cast<size_t>(shown.w));
    // No source row is -1, so the first pass always fills the row.
    int made = -1;
    for (int r = 0; r < shown.h; ++r) {
        auto *d = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(frame->pixels) +
                                             static_cast<size_t>(shown.y + r) * frame->pitch) +
                  shown.x;
        // Enlarged, neighbouring rows come from the same source row: taken once.
        if (const int sy = SourceRow(src, h, flip, shown.y + r - y); sy != made) {
            MakeRow(px, src, sy, tint, row.data());
            made = sy;
        }
        // As the copy's own blit lays it: a picture that does not blend replaces what lies beneath.
        if (blend == SDL_BLENDMODE_NONE)
            std::copy(row.begin(), row.end(), d);
        else
            SoftBlend::BlendRow(d, row.data(), shown.w);
    }
    return true;
}

uint64_t CopyCache::Serial(SDL_Texture *texture) {
    auto it = g.sources.find(texture);
    return it == g.sources.end() ? 0 : it->second.serial;
}

void CopyCache::BeginRecording() {
    g.recording = true;
    g.steady = true;
    g.recorded.clear();
}

bool CopyCache::EndRecording() {
    // The noted keys outlive the recording for TouchRecorded, until the next BeginRecording or
    // Clear.
    g.recording = false;
    return g.steady;
}

void CopyCache::TouchRecorded() {
    // Keys whose copies were swept meanwhile are skipped, not made again.
    for (const Key &key : g.recorded)
        if (auto it = g.copies.find(key); it != g.copies.end())
            it->second.lastUsed = g.frame;
}

void CopyCache::EndFrame() {
    ++g.frame;
    // Reset ahead of the early return, since the pixel budget renews each frame while the sweep
    // runs on every sixteenth.
    g.framePixels = 0;
    if (g.frame % 16 != 0)
        return;
    for (auto it = g.copies.begin(); it != g.copies.end();) {
        // Entries can outlast KeepFrames until the next sweep: one last used at frame 4 is exactly
        // 60 old at frame 64, stays, and goes at frame 80. Entries with no pixels age out too, and
        // their sightings with them.
        if (g.frame - it->second.lastUsed > static_cast<uint64_t>(KeepFrames)) {
            Drop(it->second);
            it = g.copies.erase(it);
        } else {
            ++it;
        }
    }
}

void CopyCache::Clear() {
    // Destroys the textures as well, so it has to run while their renderer still exists. The
    // serial and frame counters keep running, so later registrations still get fresh serials.
    for (auto &[key, copy] : g.copies)
        Drop(copy);
    g.copies.clear();
    for (auto &[texture, source] : g.sources)
        SDL_FreeSurface(source.pixels);
    g.sources.clear();
    g.bytes = 0;
    g.framePixels = 0;
    g.recording = false;
    g.recorded.clear();
}

size_t CopyCache::Copies() {
    size_t n = 0;
    for (auto &[key, copy] : g.copies)
        n += copy.ready.pixels ? 1 : 0;
    return n;
}

size_t CopyCache::Bytes() {
    return g.bytes;
}

} // namespace host
