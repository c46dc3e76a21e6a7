#include "host/render/PngDecode.h"
#include "support/HostFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The quick decoder must give every picture it takes exactly the pixels SDL_image and a conversion give, and
// nothing for a file it cannot read whole, so the sprite falls back to SDL_image and its error.
class PngDecodeTest : public nurotest::HostTest {
protected:
    // A w x h picture of varied colours and alphas in the given format, written as PNG.
    std::filesystem::path Write(const std::string &name, Uint32 format, int w, int h) {
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32 *>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, x * 37 % 256, y * 53 % 256, (x * y) % 256, (x + 3 * y) % 256);
        SDL_Surface *out = SDL_ConvertSurfaceFormat(s, format, 0);
        SDL_FreeSurface(s);
        auto path = dataDir.Path() / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(out, path.c_str()), 0);
        SDL_FreeSurface(out);
        return path;
    }
    static SDL_Surface *BySdlImage(const std::filesystem::path &path) {
        SDL_Surface *s = IMG_Load(path.c_str());
        SDL_Surface *argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s)
            SDL_FreeSurface(s);
        return argb;
    }
    static void ExpectSamePixels(SDL_Surface *a, SDL_Surface *b) {
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                ASSERT_EQ(static_cast<Uint32 *>(a->pixels)[y * a->pitch / 4 + x],
                          static_cast<Uint32 *>(b->pixels)[y * b->pitch / 4 + x])
                    << "at " << x << "," << y;
    }
};

TEST_F(PngDecodeTest, GivesSdlImagesPixelsForRgbaAndRgbPictures) {
    for (auto [name, format] : {std::pair{"rgba", SDL_PIXELFORMAT_ABGR8888}, std::pair{"rgb", SDL_PIXELFORMAT_RGB24}}) {
        SCOPED_TRACE(name);
        auto path = Write(name, format, 37, 23);
        SDL_Surface *quick = host::DecodePng(path), *reference = BySdlImage(path);
        ASSERT_NE(quick, nullptr);
        EXPECT_EQ(quick->format->format, SDL_PIXELFORMAT_ARGB8888);
        ExpectSamePixels(quick, reference);
        SDL_FreeSurface(quick);
        SDL_FreeSurface(reference);
    }
}

TEST_F(PngDecodeTest, GivesNothingForMissingDamagedOrForeignFiles) {
    EXPECT_EQ(host::DecodePng(dataDir.Path() / "missing.png"), nullptr);
    // Cut short in its image data.
    auto whole = Write("whole", SDL_PIXELFORMAT_ABGR8888, 64, 64);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(dataDir.Path() / "cut.png", std::ios::binary).write(bytes.data(), bytes.size() / 2);
    EXPECT_EQ(host::DecodePng(dataDir.Path() / "cut.png"), nullptr);
    std::ofstream(dataDir.Path() / "text.png") << "not a picture";
    EXPECT_EQ(host::DecodePng(dataDir.Path() / "text.png"), nullptr);
}

} // namespace
