// Our scaled copy against the software renderer's own: the same picture, to the bit, over sizes, source parts,
// clips, modulations and blend modes.
#include "host/render/SoftBlend.h"
#include "support/PixelNoise.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Runs the same copy through SDL's software renderer and through SoftBlend::Stretch and demands
// identical pixels. A Case describes one copy; Compare gives a pair of Frames equal scribbled
// contents, draws once into each and scans the whole frame, so stray writes outside the target
// count too. A fixed table and a seeded random loop both feed Compare, where a refusal by Stretch
// is a failure. The last test calls Stretch directly with copies it must refuse and checks that
// the frame stays as it was filled.
struct Case {
    const char *name;
    int srcW, srcH;
    SDL_Rect part;
    SDL_Rect to;
    SDL_Rect clip; // w 0: none
    SDL_Color mod;
    SDL_BlendMode blend;
};

// Pixels of every sort, against a frame that is itself partly see-through.
using nurotest::Scribble;

// Owns the two target surfaces and the renderer bound to the first, so the early return in Compare
// releases them too.
struct Frames {
    SDL_Surface *sdl = nullptr;
    SDL_Surface *ours = nullptr;
    SDL_Renderer *renderer = nullptr;
    Frames(int w, int h) {
        sdl = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The software renderer draws straight into this surface, which lets Compare read the
        // result from its pixels without a read-back call.
        renderer = SDL_CreateSoftwareRenderer(sdl);
    }
    ~Frames() {
        // The renderer goes before the surface it draws into.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
};

// Draws the case both ways onto the same scribbled frame; answers the first differing pixel, or "".
std::string Compare(const Case &c, uint32_t seed) {
    std::mt19937 rng(seed);
    Frames f(96, 80);
    if (!f.sdl || !f.ours || !f.renderer)
        return std::string("no frame: ") + SDL_GetError();
    Scribble(f.sdl, rng);
    // One block copy is enough because both surfaces share size and format, and so pitch. Both
    // ways must start from equal pixels, as blending mixes in what is already there.
    std::memcpy(f.ours->pixels, f.sdl->pixels, static_cast<size_t>(f.sdl->pitch) * f.sdl->h);
    SDL_Surface *src = SDL_CreateRGBSurfaceWithFormat(0, c.srcW, c.srcH, 32, SDL_PIXELFORMAT_ARGB8888);
    // Carries on with the same generator, so the seed alone fixes both frame and source.
    Scribble(src, rng);
    SDL_Texture *tex =
        SDL_CreateTexture(f.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, c.srcW, c.srcH);
    SDL_UpdateTexture(tex, nullptr, src->pixels, src->pitch);
    SDL_SetTextureBlendMode(tex, c.blend);
    SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(tex, c.mod.a);
    SDL_RenderSetClipRect(f.renderer, c.clip.w > 0 ? &c.clip : nullptr);
    SDL_RenderCopy(f.renderer, tex, &c.part, &c.to);
    // SDL may queue draw commands; without the flush the surface could still hold the bare
    // background when it is compared.
    SDL_RenderFlush(f.renderer);
    // A null clip means no limit to SDL, while Stretch takes a rectangle, so the whole frame
    // stands in for it.
    SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, f.ours->w, f.ours->h};
    bool done = host::SoftBlend::Stretch(f.ours, clip, src, c.part, c.to, c.mod, c.blend);
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(src);
    // Tested apart from the pixels: when nothing should show, as with a clip beside the target,
    // the frames would match even if Stretch had refused.
    if (!done)
        return "not drawn";
    for (int y = 0; y < f.sdl->h; ++y)
        for (int x = 0; x < f.sdl->w; ++x) {
            // Pitch is in bytes and a pixel takes four, hence the division. The whole 32-bit value
            // is compared, alpha included.
            uint32_t a = static_cast<uint32_t *>(f.sdl->pixels)[y * f.sdl->pitch / 4 + x];
            uint32_t b = static_cast<uint32_t *>(f.ours->pixels)[y * f.ours->pitch / 4 + x];
            if (a != b) {
                char text[96];
                std::snprintf(text, sizeof text, "at %d,%d the renderer has %08x, ours %08x", x, y, a, b);
                return text;
            }
        }
    return "";
}

constexpr SDL_Color White{255, 255, 255, 255};
constexpr SDL_Color Faded{255, 255, 255, 97};
constexpr SDL_Color Tinted{200, 31, 255, 255};
constexpr SDL_Color Both{17, 250, 128, 201};
constexpr SDL_Rect NoClip{0, 0, 0, 0};

TEST(SoftStretchTest, ScaledCopiesMatchTheRenderersOwnToTheBit) {
    const Case cases[] = {
        {"enlarged", 10, 10, {0, 0, 10, 10}, {5, 5, 37, 23}, NoClip, White, SDL_BLENDMODE_BLEND},
        {"shrunk", 90, 70, {0, 0, 90, 70}, {3, 4, 41, 29}, NoClip, White, SDL_BLENDMODE_BLEND},
        {"one pixel spread", 1, 1, {0, 0, 1, 1}, {10, 10, 50, 3}, NoClip, Both, SDL_BLENDMODE_BLEND},
        {"to one pixel", 60, 50, {0, 0, 60, 50}, {20, 20, 1, 1}, NoClip, White, SDL_BLENDMODE_BLEND},
        {"odd ratio up", 7, 13, {0, 0, 7, 13}, {1, 2, 13, 7}, NoClip, Faded, SDL_BLENDMODE_BLEND},
        {"part of a sheet", 64, 64, {13, 9, 21, 30}, {30, 10, 50, 61}, NoClip, Tinted, SDL_BLENDMODE_BLEND},
        {"part past the sheet", 32, 32, {20, 24, 20, 20}, {8, 8, 33, 45}, NoClip, White, SDL_BLENDMODE_BLEND},
        {"fading", 48, 40, {0, 0, 48, 40}, {0, 0, 96, 80}, NoClip, Faded, SDL_BLENDMODE_BLEND},
        {"tinted and faded", 40, 40, {0, 0, 40, 40}, {11, 7, 71, 59}, NoClip, Both, SDL_BLENDMODE_BLEND},
        {"alpha mod one", 16, 16, {0, 0, 16, 16}, {2, 2, 40, 40}, NoClip, {255, 255, 255, 1}, SDL_BLENDMODE_BLEND},
        {"opaque copy", 30, 20, {0, 0, 30, 20}, {4, 4, 77, 51}, NoClip, White, SDL_BLENDMODE_NONE},
        {"opaque tinted", 30, 20, {0, 0, 30, 20}, {4, 4, 50, 70}, NoClip, Both, SDL_BLENDMODE_NONE},
        {"clipped left and top", 20, 20, {0, 0, 20, 20}, {10, 10, 63, 47}, {27, 19, 60, 60}, Both, SDL_BLENDMODE_BLEND},
        {"clipped right and bottom",
         25,
         17,
         {0, 0, 25, 17},
         {5, 6, 81, 70},
         {0, 0, 53, 41},
         Faded,
         SDL_BLENDMODE_BLEND},
        {"clipped to a slit", 50, 50, {0, 0, 50, 50}, {0, 0, 90, 75}, {33, 12, 3, 50}, White, SDL_BLENDMODE_BLEND},
        {"clipped shrink", 90, 80, {0, 0, 90, 80}, {5, 5, 61, 43}, {20, 11, 13, 17}, Tinted, SDL_BLENDMODE_NONE},
        {"clip beside it", 20, 20, {0, 0, 20, 20}, {10, 10, 30, 30}, {50, 50, 20, 20}, White, SDL_BLENDMODE_BLEND},
        {"same size tinted", 20, 20, {0, 0, 20, 20}, {-5, 70, 20, 20}, {0, 0, 96, 80}, Both, SDL_BLENDMODE_BLEND},
        {"same size faded, clipped",
         40,
         30,
         {3, 2, 30, 25},
         {50, 40, 30, 25},
         {55, 44, 100, 8},
         Faded,
         SDL_BLENDMODE_BLEND},
    };
    // Each row gets its own seed by position, so inserting a row changes the pixels of those after
    // it.
    uint32_t seed = 1;
    for (const Case &c : cases)
        EXPECT_EQ(Compare(c, seed++), "") << c.name;
}

// Many drawn at random (the same draws each run): any scale, part, clip and modulation within the frame.
TEST(SoftStretchTest, RandomScaledCopiesMatchTheRenderersOwnToTheBit) {
    std::mt19937 rng(35);
    // Both ends are included: in(0, 90) has 91 possible results. hi must not be below lo; at lo -
    // 1 the modulus would be zero.
    auto in = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<uint32_t>(hi - lo + 1)); };
    // Favours the edge values: about a third of draws give 255, a third anything, and the rest 0
    // or 128.
    auto channel = [&] {
        switch (rng() % 3) {
        case 0:
            return Uint8{255};
        case 1:
            return static_cast<Uint8>(rng() % 256);
        default:
            return static_cast<Uint8>(rng() % 2 ? 0 : 128);
        }
    };
    for (int i = 0; i < 400; ++i) {
        Case c{"random", 1, 1, {}, {}, {}, {}, SDL_BLENDMODE_BLEND};
        c.srcW = in(1, 120), c.srcH = in(1, 120);
        // The origin lies inside the source but the size may run past it: with srcW 10, x 9 and w
        // 10 the part ends at 19. Braces evaluate their items left to right, which keeps the
        // sequence of draws fixed.
        c.part = SDL_Rect{in(0, c.srcW - 1), in(0, c.srcH - 1), in(1, c.srcW), in(1, c.srcH)};
        c.to.w = in(1, 96), c.to.h = in(1, 80);
        // Keeps the target inside the 96 by 80 frame, since Stretch refuses a scaled copy that
        // reaches past it and Compare would report "not drawn".
        c.to.x = in(0, 96 - c.to.w), c.to.y = in(0, 80 - c.to.h);
        // The clip may extend beyond the frame, but its origin is inside and its width at least 1,
        // so it is never taken for "none".
        c.clip = rng() % 2 ? NoClip : SDL_Rect{in(0, 90), in(0, 70), in(1, 96), in(1, 80)};
        c.mod = SDL_Color{channel(), channel(), channel(), channel()};
        c.blend = rng() % 4 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        std::string diff = Compare(c, static_cast<uint32_t>(i) + 100);
        // Stops at the first mismatch and prints the drawn values; the pixels come from seed i +
        // 100.
        ASSERT_EQ(diff, "") << "case " << i << ": " << c.srcW << "x" << c.srcH << " part " << c.part.x << ","
                            << c.part.y << " " << c.part.w << "x" << c.part.h << " to " << c.to.x << "," << c.to.y
                            << " " << c.to.w << "x" << c.to.h << " clip " << c.clip.x << "," << c.clip.y << " "
                            << c.clip.w << "x" << c.clip.h << " mod " << int(c.mod.r) << "," << int(c.mod.g) << ","
                            << int(c.mod.b) << "," << int(c.mod.a) << " blend " << c.blend;
    }
}

// What it leaves to the renderer it leaves untouched: a scaled copy reaching past the frame, other blends.
TEST(SoftStretchTest, CopiesItDoesNotCoverDrawNothing) {
    SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface *src = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(frame, nullptr, 0xff102030u);
    SDL_FillRect(src, nullptr, 0xffffffffu);
    const SDL_Rect all{0, 0, 16, 16}, part{0, 0, 4, 4};
    // Starts two pixels left of the frame while scaling 4 to 8. The table's unscaled copy at x -5
    // must be drawn, so scaling matters here.
    EXPECT_FALSE(host::SoftBlend::Stretch(frame, all, src, part, SDL_Rect{-2, 3, 8, 8}, White, SDL_BLENDMODE_BLEND));
    // Runs off the other side, 10 + 8 being past 16, this time with blending off.
    EXPECT_FALSE(host::SoftBlend::Stretch(frame, all, src, part, SDL_Rect{10, 10, 8, 8}, White, SDL_BLENDMODE_NONE));
    // This target fits the frame, leaving the blend mode as the reason to refuse.
    EXPECT_FALSE(host::SoftBlend::Stretch(frame, all, src, part, SDL_Rect{2, 2, 8, 8}, White, SDL_BLENDMODE_ADD));
    // A flat index works because 16 four-byte pixels fill a row without padding. The source is
    // opaque white, so a stray copied pixel would show.
    for (int i = 0; i < 16 * 16; ++i)
        ASSERT_EQ(static_cast<uint32_t *>(frame->pixels)[i], 0xff102030u) << i;
    SDL_FreeSurface(src);
    SDL_FreeSurface(frame);
}

} // namespace
