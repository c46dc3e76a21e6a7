// Our turned-picture blit against the software renderer's triangles: the same picture to the eye (a small
// tolerance per channel, a few pixels apart along the edges), over angles, scales, parts, clips, modulations and
// blend modes; and what it does not cover it leaves to the renderer, drawing nothing.
#include "host/render/SoftBlend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int FrameW = 160, FrameH = 140;

struct Case {
    const char *name;
    int srcW, srcH;
    float cx, cy;  // the middle of the quad in the frame
    float w, h;    // its size in frame pixels
    float degrees; // turned by
    SDL_FRect uv;  // the part of the picture, 0..1
    SDL_Rect clip; // w 0: none
    SDL_Color mod;
    SDL_BlendMode blend;
};

// A picture the way the game's glows and icons are: smooth colour and a soft edge of alpha, clear corners.
void Glow(SDL_Surface *s) {
    for (int y = 0; y < s->h; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            double dx = (x + 0.5) / s->w - 0.5, dy = (y + 0.5) / s->h - 0.5;
            double r = std::sqrt(dx * dx + dy * dy) * 2;
            auto a = static_cast<uint32_t>(std::lround(std::clamp(1.0 - r, 0.0, 1.0) * 255));
            auto red = static_cast<uint32_t>(255 * x / std::max(1, s->w - 1));
            auto green = static_cast<uint32_t>(255 * y / std::max(1, s->h - 1));
            row[x] = a << 24 | red << 16 | green << 8 | 0x60u;
        }
    }
}

// A see-through background with some of everything on it.
void Backdrop(SDL_Surface *s) {
    for (int y = 0; y < s->h; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = static_cast<uint32_t>(((x * 7 + y * 3) % 256) << 24 | (x % 256) << 16 | (y % 256) << 8 |
                                           ((x ^ y) % 256));
    }
}

// The quad's six vertices as the draw list lays them out.
std::vector<SDL_Vertex> Quad(const Case &c) {
    const double a = c.degrees * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    auto at = [&](double lx, double ly) {
        return SDL_FPoint{static_cast<float>(c.cx + lx * ca - ly * sa), static_cast<float>(c.cy + lx * sa + ly * ca)};
    };
    const double hw = c.w / 2, hh = c.h / 2;
    // Frame y runs down: the bottom-left corner is at +hh.
    SDL_FPoint bl = at(-hw, hh), br = at(hw, hh), tr = at(hw, -hh), tl = at(-hw, -hh);
    SDL_FPoint tbl{c.uv.x, c.uv.y + c.uv.h}, tbr{c.uv.x + c.uv.w, c.uv.y + c.uv.h}, ttr{c.uv.x + c.uv.w, c.uv.y},
        ttl{c.uv.x, c.uv.y};
    return {{bl, c.mod, tbl}, {br, c.mod, tbr}, {tr, c.mod, ttr}, {bl, c.mod, tbl}, {tr, c.mod, ttr}, {tl, c.mod, ttl}};
}

struct Outcome {
    bool drawn = false;
    int differing = 0; // pixels apart by more than the tolerance in a channel
    int painted = 0;   // pixels either way changed
    int largest = 0;   // the largest difference in a channel, away from the quad's edges
};

// Draws the case both ways onto the same backdrop.
Outcome Compare(const Case &c, int tolerance) {
    Outcome out;
    SDL_Surface *sdl = SDL_CreateRGBSurfaceWithFormat(0, FrameW, FrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface *ours = SDL_CreateRGBSurfaceWithFormat(0, FrameW, FrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface *before = SDL_CreateRGBSurfaceWithFormat(0, FrameW, FrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(sdl);
    Backdrop(sdl);
    std::memcpy(ours->pixels, sdl->pixels, static_cast<size_t>(sdl->pitch) * FrameH);
    std::memcpy(before->pixels, sdl->pixels, static_cast<size_t>(sdl->pitch) * FrameH);
    SDL_Surface *src = SDL_CreateRGBSurfaceWithFormat(0, c.srcW, c.srcH, 32, SDL_PIXELFORMAT_ARGB8888);
    Glow(src);
    SDL_Texture *tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, c.srcW, c.srcH);
    SDL_UpdateTexture(tex, nullptr, src->pixels, src->pitch);
    SDL_SetTextureBlendMode(tex, c.blend);
    SDL_RenderSetClipRect(renderer, c.clip.w > 0 ? &c.clip : nullptr);
    std::vector<SDL_Vertex> quad = Quad(c);
    SDL_RenderGeometry(renderer, tex, quad.data(), 6, nullptr, 0);
    SDL_RenderFlush(renderer);
    SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, FrameW, FrameH};
    out.drawn = host::SoftBlend::Turned(ours, clip, src, quad.data(), c.blend);

    // Pixels within a pixel and a half of an edge may fall either way.
    auto nearEdge = [&](double x, double y) {
        const SDL_FPoint corners[4] = {quad[0].position, quad[1].position, quad[2].position, quad[5].position};
        for (int k = 0; k < 4; ++k) {
            SDL_FPoint p = corners[k], q = corners[(k + 1) % 4];
            double ex = q.x - p.x, ey = q.y - p.y, len = std::hypot(ex, ey);
            double dist = std::abs((x - p.x) * ey - (y - p.y) * ex) / std::max(len, 1e-9);
            if (dist < 1.5)
                return true;
        }
        return false;
    };
    for (int y = 0; y < FrameH; ++y)
        for (int x = 0; x < FrameW; ++x) {
            uint32_t a = static_cast<uint32_t *>(sdl->pixels)[y * sdl->pitch / 4 + x];
            uint32_t b = static_cast<uint32_t *>(ours->pixels)[y * ours->pitch / 4 + x];
            uint32_t was = static_cast<uint32_t *>(before->pixels)[y * before->pitch / 4 + x];
            if (a != was || b != was)
                ++out.painted;
            int worst = 0;
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(
                    worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
            if (worst > tolerance)
                ++out.differing;
            if (!nearEdge(x + 0.5, y + 0.5))
                out.largest = std::max(out.largest, worst);
        }
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(src);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(before);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
    return out;
}

constexpr SDL_Color White{255, 255, 255, 255};
constexpr SDL_Color Faded{255, 255, 255, 97};
constexpr SDL_Color Both{17, 250, 128, 201};
constexpr SDL_FRect Whole{0, 0, 1, 1};
constexpr SDL_Rect NoClip{0, 0, 0, 0};

TEST(SoftTurnTest, TurnedPicturesLookAsTheRenderersOwn) {
    const Case cases[] = {
        {"glow a little turned", 70, 70, 80, 70, 100, 100, 7, Whole, NoClip, White, SDL_BLENDMODE_BLEND},
        {"glow turned far", 70, 70, 80, 70, 100, 100, 131, Whole, NoClip, White, SDL_BLENDMODE_BLEND},
        {"enlarged", 20, 16, 80, 70, 110, 90, 33, Whole, NoClip, White, SDL_BLENDMODE_BLEND},
        {"shrunk", 150, 120, 80, 70, 60, 40, -48, Whole, NoClip, White, SDL_BLENDMODE_BLEND},
        {"faded", 64, 64, 80, 70, 90, 90, 200, Whole, NoClip, Faded, SDL_BLENDMODE_BLEND},
        {"tinted and faded", 64, 64, 80, 70, 90, 70, 300, Whole, NoClip, Both, SDL_BLENDMODE_BLEND},
        {"part of a sheet",
         128,
         128,
         80,
         70,
         80,
         80,
         21,
         {0.25f, 0.5f, 0.5f, 0.25f},
         NoClip,
         White,
         SDL_BLENDMODE_BLEND},
        {"past the frame", 70, 70, 20, 120, 140, 140, 60, Whole, NoClip, White, SDL_BLENDMODE_BLEND},
        {"clipped", 70, 70, 80, 70, 120, 120, 45, Whole, {30, 20, 70, 50}, White, SDL_BLENDMODE_BLEND},
        {"opaque copy", 64, 48, 80, 70, 100, 60, 17, Whole, NoClip, White, SDL_BLENDMODE_NONE},
    };
    for (const Case &c : cases) {
        Outcome o = Compare(c, 6);
        EXPECT_TRUE(o.drawn) << c.name;
        EXPECT_GT(o.painted, 200) << c.name;
        // Away from the edges at most a neighbouring source pixel taken (these pictures step by under 16 a
        // pixel); along them a few pixels may fall the other way.
        EXPECT_LE(o.largest, 16) << c.name;
        EXPECT_LE(o.differing, o.painted / 25) << c.name << ": " << o.differing << " of " << o.painted;
    }
}

// What it leaves to the renderer it leaves untouched: corners that are no parallelogram, colours that differ
// by corner, other blends.
TEST(SoftTurnTest, QuadsItDoesNotCoverDrawNothing) {
    SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface *src = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(frame, nullptr, 0xff102030u);
    SDL_FillRect(src, nullptr, 0xffffffffu);
    const SDL_Rect all{0, 0, 32, 32};
    Case c{"", 4, 4, 16, 16, 20, 20, 30, Whole, NoClip, White, SDL_BLENDMODE_BLEND};
    std::vector<SDL_Vertex> kite = Quad(c);
    kite[2].position.x += 3;
    kite[4].position.x += 3;
    EXPECT_FALSE(host::SoftBlend::Turned(frame, all, src, kite.data(), SDL_BLENDMODE_BLEND));
    std::vector<SDL_Vertex> shaded = Quad(c);
    shaded[5].color.r = 10;
    EXPECT_FALSE(host::SoftBlend::Turned(frame, all, src, shaded.data(), SDL_BLENDMODE_BLEND));
    std::vector<SDL_Vertex> plain = Quad(c);
    EXPECT_FALSE(host::SoftBlend::Turned(frame, all, src, plain.data(), SDL_BLENDMODE_ADD));
    for (int i = 0; i < 32 * 32; ++i)
        ASSERT_EQ(static_cast<uint32_t *>(frame->pixels)[i], 0xff102030u) << i;
    // And where it draws, the clip holds.
    EXPECT_TRUE(host::SoftBlend::Turned(frame, SDL_Rect{0, 0, 16, 32}, src, plain.data(), SDL_BLENDMODE_BLEND));
    int left = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool changed = static_cast<uint32_t *>(frame->pixels)[y * 32 + x] != 0xff102030u;
            if (x >= 16) {
                ASSERT_FALSE(changed) << x << "," << y;
            }
            left += changed ? 1 : 0;
        }
    EXPECT_GT(left, 100);
    SDL_FreeSurface(src);
    SDL_FreeSurface(frame);
}

} // namespace
