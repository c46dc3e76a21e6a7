// Ready copies: drawing a copy's pixels straight into the frame leaves exactly what laying the made copy does,
// and copies near the frame's size are made only once a draw keeps asking for them.
#include "host/render/CopyCache.h"
#include "host/render/SoftBlend.h"
#include "support/PixelNoise.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A 32-bit row is 480 bytes with no padding, so the tests can treat the frame as one run of W * H
// pixels.
constexpr int W = 120, H = 100;

using nurotest::Scribble;

class CopyCacheTest : public ::testing::Test {
protected:
    // The enabled switch is shared by the whole process, so its old state is saved here and put
    // back in TearDown.
    void SetUp() override {
        wasEnabled = host::CopyCache::Enabled();
        host::CopyCache::SetEnabled(true);
        frame = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(frame);
    }
    void TearDown() override {
        // Order matters: the cache forgets a texture while its pointer is still good, and textures
        // go before the renderer, because destroying an SDL renderer frees its textures too. The
        // surface goes last, as the renderer draws into it.
        for (SDL_Texture *t : textures) {
            host::CopyCache::Forget(t);
            SDL_DestroyTexture(t);
        }
        host::CopyCache::Clear();
        host::CopyCache::SetEnabled(wasEnabled);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
    }
    // Makes a noise picture that is the same for the same seed, and registers it with its pixels
    // so that the cache can work from them. The fixture owns the texture; callers must not destroy
    // it.
    SDL_Texture *Picture(int w, int h, SDL_BlendMode blend, uint32_t seed) {
        std::mt19937 rng(seed);
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        Scribble(s, rng);
        SDL_Texture *t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_SetTextureBlendMode(t, blend);
        host::CopyCache::Register(t, s);
        SDL_FreeSurface(s);
        textures.push_back(t);
        return t;
    }
    bool wasEnabled = false;
    SDL_Surface *frame = nullptr;
    SDL_Renderer *renderer = nullptr;
    std::vector<SDL_Texture *> textures;
};

struct Case {
    const char *name;
    int picW, picH;
    // The part of the picture to take, in its own pixels: {3, 2, 21, 15} takes columns 3 to 23 and
    // rows 2 to 16.
    SDL_Rect src;
    // The size the part is scaled to, not limited by the frame: 150 x 130 at -13,-17 hangs over
    // all four edges of 120 x 100.
    int w, h;
    int flip;
    SDL_Color tint;
    SDL_Rect at; // x, y of the copy's top-left; w 0: the whole frame as the clip, else the clip
    int x, y;
    SDL_BlendMode blend;
};

// Each case draws over the same noise twice, once by laying the made copy and once by Blit, and
// compares the whole frame, so a stray pixel outside the copy or the clip fails too.
TEST_F(CopyCacheTest, DrawingACopyStraightLeavesWhatLayingTheMadeCopyDoes) {
    const SDL_Rect all{0, 0, 0, 0};
    const Case cases[] = {
        {"enlarged", 40, 30, {0, 0, 40, 30}, 101, 77, 0, {255, 255, 255, 255}, all, 7, 9, SDL_BLENDMODE_BLEND},
        {"shrunk, tinted", 90, 80, {0, 0, 90, 80}, 33, 41, 0, {200, 31, 255, 140}, all, 50, 20, SDL_BLENDMODE_BLEND},
        {"flipped across",
         30,
         20,
         {0, 0, 30, 20},
         64,
         50,
         SDL_FLIP_HORIZONTAL,
         {255, 255, 255, 255},
         all,
         10,
         10,
         SDL_BLENDMODE_BLEND},
        {"flipped both, faded",
         30,
         20,
         {3, 2, 21, 15},
         70,
         44,
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL,
         {255, 255, 255, 97},
         all,
         20,
         30,
         SDL_BLENDMODE_BLEND},
        {"past every edge",
         60,
         50,
         {0, 0, 60, 50},
         150,
         130,
         0,
         {255, 255, 255, 255},
         all,
         -13,
         -17,
         SDL_BLENDMODE_BLEND},
        {"past the edge, clipped",
         60,
         50,
         {0, 0, 60, 50},
         140,
         110,
         0,
         {17, 250, 128, 201},
         {30, 25, 50, 40},
         -9,
         -4,
         SDL_BLENDMODE_BLEND},
        {"not blending",
         25,
         17,
         {0, 0, 25, 17},
         81,
         70,
         SDL_FLIP_VERTICAL,
         {255, 200, 255, 255},
         all,
         5,
         6,
         SDL_BLENDMODE_NONE},
    };
    uint32_t seed = 3;
    for (const Case &c : cases) {
        // The seed moves on twice a case, for the picture and for the frame: 3 and 4, then 5 and
        // 6.
        SDL_Texture *t = Picture(c.picW, c.picH, c.blend, seed++);
        const SDL_Rect clip = c.at.w > 0 ? c.at : SDL_Rect{0, 0, W, H};
        std::mt19937 rng(seed++);
        Scribble(frame, rng);
        std::vector<uint32_t> before(static_cast<uint32_t *>(frame->pixels),
                                     static_cast<uint32_t *>(frame->pixels) + W * H);
        // The made copy, asked for twice as a draw does, laid as the flush lays it.
        const host::CopyCache::Ready *ready = nullptr;
        // Stops at the first copy handed back, so the loop serves whether a size counts as small
        // or large.
        for (int i = 0; i < host::CopyCache::LargeSightings && !ready; ++i)
            ready = host::CopyCache::Find(renderer, t, c.src, c.w, c.h, c.flip, c.tint, false);
        ASSERT_NE(ready, nullptr) << c.name;
        host::SoftBlend::Copy(frame, clip, ready->pixels, SDL_Rect{0, 0, c.w, c.h}, c.x, c.y, ready->opaque);
        std::vector<uint32_t> laid(static_cast<uint32_t *>(frame->pixels),
                                   static_cast<uint32_t *>(frame->pixels) + W * H);
        // Puts the noise back; without this the second draw would blend over the first one's
        // result.
        std::memcpy(frame->pixels, before.data(), before.size() * 4);
        ASSERT_TRUE(host::CopyCache::Blit(frame, clip, t, c.src, c.w, c.h, c.flip, c.tint, c.x, c.y)) << c.name;
        const auto *straight = static_cast<const uint32_t *>(frame->pixels);
        int changed = 0;
        for (int i = 0; i < W * H; ++i) {
            ASSERT_EQ(straight[i], laid[i]) << c.name << " at " << i % W << "," << i / W;
            // Guards against both ways drawing nothing and so agreeing. The smallest case covers
            // 33 x 41 = 1353 pixels, well over the 100 asked for.
            changed += laid[i] != before[i] ? 1 : 0;
        }
        EXPECT_GT(changed, 100) << c.name;
    }
}

// Both sizes use the same picture and source, so the asks at 90 x 90 must not count towards the
// copy at 520 x 520.
TEST_F(CopyCacheTest, CopiesNearTheFrameSizeAreMadeOnlyOnceADrawKeepsAskingForThem) {
    SDL_Texture *t = Picture(64, 64, SDL_BLENDMODE_BLEND, 5);
    const SDL_Rect src{0, 0, 64, 64};
    const SDL_Color white{255, 255, 255, 255};
    // A small copy: made the second time.
    EXPECT_EQ(host::CopyCache::Find(renderer, t, src, 90, 90, 0, white, false), nullptr);
    EXPECT_NE(host::CopyCache::Find(renderer, t, src, 90, 90, 0, white, false), nullptr);
    // A big one waits for its fourth.
    const int side = 520;
    // 520 x 520 is 270400 pixels; should the limit be raised above that, this stops the test
    // instead of letting it check a small copy.
    ASSERT_GE(static_cast<size_t>(side) * side, host::CopyCache::LargePixels);
    // Starts at 1, so it asks one time fewer than LargeSightings and the ask after the loop is the
    // one that makes the copy.
    for (int i = 1; i < host::CopyCache::LargeSightings; ++i)
        EXPECT_EQ(host::CopyCache::Find(renderer, t, src, side, side, 0, white, false), nullptr) << i;
    EXPECT_NE(host::CopyCache::Find(renderer, t, src, side, side, 0, white, false), nullptr);
    // What is not registered or asks past the picture has no straight draw either.
    SDL_Rect clip{0, 0, W, H};
    // 10 + 64 = 74 runs past the 64 pixel picture both across and down.
    EXPECT_FALSE(host::CopyCache::Blit(frame, clip, t, SDL_Rect{10, 10, 64, 64}, 30, 30, 0, white, 0, 0));
    // Made without Picture(), so it is neither registered nor in the list TearDown frees, and is
    // destroyed here.
    SDL_Texture *stranger = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    EXPECT_FALSE(host::CopyCache::Blit(frame, clip, stranger, SDL_Rect{0, 0, 4, 4}, 30, 30, 0, white, 0, 0));
    SDL_DestroyTexture(stranger);
}

} // namespace
