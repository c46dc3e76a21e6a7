// What a draw list leaves out under opaque pictures drawn after it: the frame must come out exactly as drawing
// every item, one after the other, over a frame cleared whole.
#include "host/render/CopyCache.h"
#include "host/render/DrawList.h"
#include "host/render/SoftBlend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int W = 96, H = 80;

struct Pic {
    int w, h;
    bool opaque;
};

// One draw of a case: a picture (or a flat rectangle when pic is -1) at a pixel rect of the frame.
struct Draw {
    int pic;
    SDL_Rect at;
    SDL_Color colour{255, 255, 255, 255};
    int clip = -1;       // index into the case's clips
    bool turned = false; // a quarter turn: goes as triangles
};

struct Case {
    const char *name;
    std::vector<Draw> draws;
    std::vector<SDL_Rect> clips;
    std::vector<SDL_Rect> after; // painted opaquely by draws after the list
    size_t drawn;                // items the culled flush draws
};

// A headless frame as the game has it: a software renderer over an ARGB surface, with pictures registered for
// our own blits.
struct Frame {
    SDL_Surface *surface = nullptr;
    SDL_Renderer *renderer = nullptr;
    std::vector<SDL_Texture *> textures;
    std::vector<SDL_Surface *> pixels;
    explicit Frame(const std::vector<Pic> &pics) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        std::mt19937 rng(11);
        for (const Pic &p : pics) {
            SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < p.h; ++y) {
                auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
                for (int x = 0; x < p.w; ++x) {
                    uint32_t v = rng();
                    // See-through pictures have clear, partial and opaque pixels.
                    row[x] = p.opaque ? (v | 0xff000000u) : (x % 3 == 0 ? v & 0x00ffffffu : v);
                }
            }
            SDL_Texture *t = SDL_CreateTextureFromSurface(renderer, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            host::CopyCache::Register(t, s);
            textures.push_back(t);
            pixels.push_back(s);
        }
    }
    ~Frame() {
        for (SDL_Texture *t : textures) {
            host::CopyCache::Forget(t);
            SDL_DestroyTexture(t);
        }
        for (SDL_Surface *s : pixels)
            SDL_FreeSurface(s);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Left over from an earlier frame: whatever the flush leaves uncleared shows as a difference.
    void Scribble(uint32_t seed) {
        std::mt19937 rng(seed);
        for (int y = 0; y < H; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < W; ++x)
                row[x] = rng();
        }
    }
    void Add(host::DrawList &list, const Case &c, const Draw &d) const {
        if (d.clip >= 0) {
            const SDL_Rect &r = c.clips[d.clip];
            host::Vec2 corners[4] = {{float(r.x), float(r.y + r.h)},
                                     {float(r.x + r.w), float(r.y + r.h)},
                                     {float(r.x + r.w), float(r.y)},
                                     {float(r.x), float(r.y)}};
            list.PushClip(corners);
        }
        const SDL_Rect &r = d.at;
        // Bottom-left, bottom-right, top-right, top-left, in window pixels (y down).
        host::Vec2 corners[4] = {{float(r.x), float(r.y + r.h)},
                                 {float(r.x + r.w), float(r.y + r.h)},
                                 {float(r.x + r.w), float(r.y)},
                                 {float(r.x), float(r.y)}};
        if (d.turned) {
            // A slight turn about the middle: no longer upright.
            float cx = r.x + r.w / 2.0f, cy = r.y + r.h / 2.0f;
            for (auto &p : corners) {
                float x = p.x - cx, y = p.y - cy;
                p = host::Vec2{cx + x * 0.96f - y * 0.28f, cy + x * 0.28f + y * 0.96f};
            }
        }
        host::Color colour{d.colour.r / 255.0f, d.colour.g / 255.0f, d.colour.b / 255.0f, d.colour.a / 255.0f};
        list.AddTexture(d.pic < 0 ? nullptr : textures[d.pic], corners, host::Rect{0, 0, 1, 1}, colour);
        if (d.clip >= 0)
            list.PopClip();
    }
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> out(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            std::memcpy(out.data() + static_cast<size_t>(y) * W,
                        static_cast<const uint8_t *>(surface->pixels) + y * surface->pitch, W * 4);
        return out;
    }
};

// The opaque rects drawn after the list, as the canvases over the world would.
void PaintAfter(Frame &f, const Case &c) {
    for (const SDL_Rect &r : c.after)
        host::SoftBlend::Fill(f.surface, SDL_Rect{0, 0, W, H}, r, SDL_Color{20, 200, 90, 255});
}

// Every item alone in a list of its own, after a whole clear: nothing can hide anything.
std::vector<uint32_t> DrawEachAlone(Frame &f, const Case &c) {
    f.Scribble(5);
    host::SoftBlend::Fill(f.surface, SDL_Rect{0, 0, W, H}, SDL_Rect{0, 0, W, H}, SDL_Color{10, 20, 30, 255});
    host::DrawList list;
    list.SetTarget(f.surface);
    list.SetSpace(host::Transform::Affine{}, true);
    for (const Draw &d : c.draws) {
        list.Clear();
        f.Add(list, c, d);
        list.Flush(f.renderer);
    }
    SDL_RenderFlush(f.renderer);
    PaintAfter(f, c);
    return f.Pixels();
}

// The list as one, cleared where nothing opaque paints and flushed with its culls.
std::vector<uint32_t> DrawCulled(Frame &f, const Case &c, size_t &drawn) {
    f.Scribble(5);
    host::DrawList list;
    list.SetTarget(f.surface);
    list.SetSpace(host::Transform::Affine{}, true);
    for (const Draw &d : c.draws)
        f.Add(list, c, d);
    list.SetCoveredAfter(c.after);
    list.ClearUncovered(f.renderer, SDL_Color{10, 20, 30, 255});
    list.Flush(f.renderer);
    drawn = list.ItemsDrawn();
    SDL_RenderFlush(f.renderer);
    PaintAfter(f, c);
    return f.Pixels();
}

std::string FirstDifference(const std::vector<uint32_t> &want, const std::vector<uint32_t> &got) {
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != got[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "at %zu,%zu: want %08x, got %08x", i % W, i / W, want[i], got[i]);
            return text;
        }
    return "";
}

class DrawListCullTest : public ::testing::Test {
protected:
    void SetUp() override {
        wasEnabled = host::CopyCache::Enabled();
        host::CopyCache::SetEnabled(true);
    }
    void TearDown() override { host::CopyCache::SetEnabled(wasEnabled); }
    bool wasEnabled = false;
};

TEST_F(DrawListCullTest, WhatOpaqueDrawsHideIsLeftOutAndTheFrameIsTheSameAsDrawingAll) {
    // 0 opaque full-frame, 1 see-through sprite, 2 opaque tile, 3 see-through full-frame, 4 small opaque.
    const std::vector<Pic> pics = {{W, H, true}, {30, 24, false}, {48, 40, true}, {W, H, false}, {20, 20, true}};
    const SDL_Color white{255, 255, 255, 255}, half{255, 255, 255, 128}, tinted{200, 120, 255, 255},
        shade{0, 0, 0, 160};
    const Case cases[] = {
        {"an opaque full-frame picture over sprites, a fill and a turned quad",
         {{1, {5, 5, 30, 24}},
          {-1, {0, 0, W, H}, shade},
          {1, {40, 30, 30, 24}, white, -1, true},
          {0, {0, 0, W, H}},
          {1, {60, 50, 30, 24}}},
         {},
         {},
         2},
        {"opaque tiles covering the frame between them hide a sprite and the clear",
         {{1, {20, 20, 30, 24}},
          {2, {0, 0, 48, 40}},
          {2, {48, 0, 48, 40}},
          {2, {0, 40, 48, 40}},
          {2, {48, 40, 48, 40}},
          {1, {33, 28, 30, 24}, half}},
         {},
         {},
         5},
        {"a sprite straddling an opaque picture's edge shows its outer part",
         {{1, {30, 10, 30, 24}},
          {3, {0, 0, W, H}},
          {2, {40, 0, 48, 40}},
          {-1, {10, 50, 70, 20}, shade},
          {2, {20, 40, 48, 40}}},
         {},
         {},
         5},
        {"an opaque picture clipped hides only inside its clip",
         {{1, {10, 10, 30, 24}}, {1, {50, 40, 30, 24}, tinted}, {0, {0, 0, W, H}, white, 0}},
         {{0, 0, 45, H}},
         {},
         2},
        {"a see-through picture and a faded one hide nothing",
         {{1, {10, 10, 30, 24}},
          {3, {0, 0, W, H}},
          {1, {12, 12, 30, 24}},
          {0, {0, 0, W, H}, half},
          {1, {14, 14, 30, 24}}},
         {},
         {},
         5},
        {"a tinted opaque picture over the frame still hides all beneath it",
         {{1, {10, 10, 30, 24}}, {3, {0, 0, W, H}}, {0, {0, 0, W, H}, tinted}},
         {},
         {},
         1},
        {"small opaque pictures hide nothing worth looking for",
         {{1, {10, 10, 30, 24}}, {4, {10, 10, 20, 20}}},
         {},
         {},
         2},
        {"what the draws after the list paint over is left out, a whole item too",
         {{1, {5, 5, 30, 24}}, {3, {0, 0, W, H}}, {1, {60, 50, 30, 24}, white, -1, true}},
         {},
         {{0, 0, W, 40}, {50, 40, 46, 40}},
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Frames of their own: a faded or tinted sprite seen a second time gets a ready copy, which blends by
        // other rounding than the first draw's.
        std::vector<uint32_t> all, culled;
        size_t drawn = 0;
        {
            Frame f(pics);
            ASSERT_TRUE(f.surface && f.renderer) << SDL_GetError();
            all = DrawEachAlone(f, c);
        }
        {
            Frame f(pics);
            culled = DrawCulled(f, c, drawn);
        }
        EXPECT_EQ(FirstDifference(all, culled), "");
        EXPECT_EQ(drawn, c.drawn);
    }
}

// A window panel's middle: the opaque inside of a picture with see-through edges, stretched over what lies
// beneath. Once its ready copy is made the copy is known to paint every pixel, so what lies under it is left
// out, and the frame is the same as drawing every item.
TEST_F(DrawListCullTest, AStretchedOpaqueMiddleOfASeeThroughPictureHidesWhatLiesUnderIt) {
    Frame f({{30, 24, false}});
    ASSERT_TRUE(f.surface && f.renderer) << SDL_GetError();
    SDL_Surface *panelPixels = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 16; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(panelPixels->pixels) + y * panelPixels->pitch);
        for (int x = 0; x < 16; ++x) {
            const bool edge = x < 4 || y < 4 || x >= 12 || y >= 12;
            row[x] = edge ? 0x40102030u : 0xff000000u | static_cast<uint32_t>(x * 0x0f0b05 + y * 0x030911);
        }
    }
    SDL_Texture *panel = SDL_CreateTextureFromSurface(f.renderer, panelPixels);
    SDL_SetTextureBlendMode(panel, SDL_BLENDMODE_BLEND);
    host::CopyCache::Register(panel, panelPixels);
    const SDL_Rect middle{8, 6, 70, 60};
    auto addAll = [&](host::DrawList &list, const Case &c, size_t only) {
        for (size_t k = 0; k < c.draws.size(); ++k)
            if (only == SIZE_MAX || only == k)
                f.Add(list, c, c.draws[k]);
        if (only == SIZE_MAX || only == c.draws.size()) {
            const SDL_Rect &r = middle;
            host::Vec2 corners[4] = {{float(r.x), float(r.y + r.h)},
                                     {float(r.x + r.w), float(r.y + r.h)},
                                     {float(r.x + r.w), float(r.y)},
                                     {float(r.x), float(r.y)}};
            // The inside 8 x 8 of the 16 x 16 picture.
            list.AddTexture(panel, corners, host::Rect{0.25f, 0.25f, 0.5f, 0.5f}, host::Color::White());
        }
    };
    const Case under{"under", {{0, {20, 20, 30, 24}}, {0, {50, 40, 30, 24}}}, {}, {}, 0};
    host::DrawList list;
    list.SetTarget(f.surface);
    list.SetSpace(host::Transform::Affine{}, true);
    auto culled = [&] {
        f.Scribble(5);
        list.Clear();
        addAll(list, under, SIZE_MAX);
        list.ClearUncovered(f.renderer, SDL_Color{10, 20, 30, 255});
        list.Flush(f.renderer);
        SDL_RenderFlush(f.renderer);
        return f.Pixels();
    };
    // Seen once, then made: from the third frame on the copy is there.
    culled();
    culled();
    std::vector<uint32_t> got = culled();
    EXPECT_EQ(list.ItemsDrawn(), 2u); // the sprite wholly under the middle is left out
    f.Scribble(7);
    host::SoftBlend::Fill(f.surface, SDL_Rect{0, 0, W, H}, SDL_Rect{0, 0, W, H}, SDL_Color{10, 20, 30, 255});
    for (size_t k = 0; k <= under.draws.size(); ++k) {
        list.Clear();
        addAll(list, under, k);
        list.Flush(f.renderer);
    }
    SDL_RenderFlush(f.renderer);
    EXPECT_EQ(FirstDifference(f.Pixels(), got), "");
    host::CopyCache::Forget(panel);
    SDL_DestroyTexture(panel);
    SDL_FreeSurface(panelPixels);
}

} // namespace
