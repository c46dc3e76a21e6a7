#include "WidgetFixture.h"

#include "host/render/Camera.h"
#include "host/render/Slicing.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Resources.h"
#include "host/widgets/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <fstream>

using host::Color;
using host::Object;
using host::Vec2;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Pictures drawn pixel by pixel into a folder of the test's own.
class SlicedImageTest : public widgettest::WidgetTest {
protected:
    SlicedImageTest() {
        host::Resources::SetRoots({dataDir.Path()});
        host::Sprite::ClearCache();
        std::filesystem::create_directories(dataDir.Path() / "Images");
    }
    ~SlicedImageTest() override {
        host::Sprite::ClearCache();
        host::Resources::ResetRoots();
    }
    template <class F> void Picture(const std::string &name, int w, int h, F colourAt) {
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color c = colourAt(x, y);
                SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(s, &px, SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255));
            }
        IMG_SavePNG(s, (dataDir.Path() / "Images" / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
    void Note(const std::string &name, const std::string &json) {
        std::ofstream(dataDir.Path() / "Images" / (name + ".sprite.json")) << json;
    }
    // A 30 x 30 frame: red corners of 10, green edges, blue centre, with its border noted.
    void Frame() {
        Picture("frame", 30, 30, [](int x, int y) {
            bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
        });
        Note("frame", R"({"border": [10, 10, 10, 10]})");
    }
    host::Image *AddImage(Vec2 size, const std::string &sprite, host::Image::Type type) {
        auto *img = AddRect("img", nullptr, {0, 0}, size)->AddComponent<host::Image>();
        img->SetSprite(sprite);
        img->type = type;
        return img;
    }
    static void ExpectPixel(int x, int y, Color want) {
        Color got = host::Render::LastFramePixel(x, y);
        EXPECT_NEAR(got.r, want.r, 0.03f) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 0.03f) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 0.03f) << "at " << x << "," << y;
    }
};

TEST_F(SlicedImageTest, ANineSlicedFrameKeepsItsCornersAtEverySize) {
    ASSERT_TRUE(StartRender());
    Frame();
    host::Image *img = AddImage({100, 60}, "Images/frame", host::Image::Type::Simple);
    img->Load(nlohmann::json::parse(R"({"type": "Image", "imageType": "Sliced"})")); // as a template names it
    ASSERT_EQ(img->type, host::Image::Type::Sliced);
    for (Vec2 size : {Vec2{100, 60}, Vec2{300, 200}, Vec2{24, 16}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)));
        img->GetRectTransform()->SetSizeDelta(size);
        Step();
        // Window pixels of the frame's corners: the canvas centre is (375, 667).
        int x0 = 375 - int(size.x) / 2, y0 = 667 - int(size.y) / 2;
        int x1 = x0 + int(size.x) - 1, y1 = y0 + int(size.y) - 1;
        if (size.x < 30) {
            // Too small for both borders: they shrink together and still meet the middle.
            ExpectPixel(x0 + 2, y0 + 2, kRed);
            ExpectPixel(x1 - 2, y1 - 2, kRed);
            continue;
        }
        for (auto [x, y] : {std::pair{x0 + 2, y0 + 2}, {x0 + 8, y0 + 8}, {x1 - 2, y1 - 2}, {x1 - 8, y0 + 8}})
            ExpectPixel(x, y, kRed);
        // Right beside each corner the edge begins, and the middle is the centre colour.
        ExpectPixel(x0 + 12, y0 + 3, kGreen);
        ExpectPixel(x0 + 3, y1 - 12, kGreen);
        ExpectPixel(x1 - 12, y1 - 3, kGreen);
        ExpectPixel(375, 667, kBlue);
    }
    // Without its centre the frame is hollow.
    img->GetRectTransform()->SetSizeDelta({100, 60});
    img->fillCenter = false;
    Step();
    ExpectPixel(375, 667, {0, 0, 0, 1});
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SlicedImageTest, TiledPicturesRepeatAtTheirOwnSize) {
    ASSERT_TRUE(StartRender());
    // 20 x 20: left half red, right half blue; no border, so it repeats whole.
    Picture("stripe", 20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; });
    AddImage({100, 20}, "Images/stripe", host::Image::Type::Tiled);
    Step();
    for (int tile = 0; tile < 5; ++tile) {
        ExpectPixel(325 + tile * 20 + 5, 667, kRed);
        ExpectPixel(325 + tile * 20 + 15, 667, kBlue);
    }

    // A world sprite tiles over its size too; a picture with a border keeps it and repeats the rest.
    Frame();
    auto *cam = Object::Create("Main Camera")->AddComponent<host::Camera>();
    cam->orthographicSize = 6.67f; // 100 pixels a world unit
    auto *floor = Object::Create("floor")->AddComponent<host::SpriteRenderer>();
    floor->SetSprite("Images/frame");
    floor->drawMode = host::DrawMode::Tiled;
    floor->size = {0.9f, 0.3f}; // 90 x 30 pixels: corners of 10 and three whole inner tiles of 10 between
    floor->GetTransform().SetPosition({0, 3, 0});
    Step();
    int y = 667 - 300;
    ExpectPixel(375 - 45 + 5, y, kGreen);    // the left edge, stretched only along its height
    ExpectPixel(375, y, kBlue);              // the centre
    ExpectPixel(375 - 45 + 5, y - 10, kRed); // a corner
    ExpectPixel(375 + 45 - 5, y + 10, kRed);
    EXPECT_TRUE(log.errors.empty());
}

TEST(Slicing, PiecesCoverTheRectWithTheRightPartsOfThePicture) {
    host::Sprite::Border border{10, 5, 10, 5};
    auto pieces = host::SlicePicture(host::Rect{0, 0, 100, 50}, {40, 20}, border, 1, host::DrawMode::Sliced);
    ASSERT_EQ(pieces.size(), 9u);
    float area = 0;
    for (auto &p : pieces)
        area += p.rect.width * p.rect.height;
    EXPECT_FLOAT_EQ(area, 100 * 50);
    // The bottom-left corner shows the picture's bottom-left 10 x 5 pixels at their size.
    EXPECT_FLOAT_EQ(pieces[0].rect.width, 10);
    EXPECT_FLOAT_EQ(pieces[0].rect.height, 5);
    EXPECT_FLOAT_EQ(pieces[0].uv.x, 0);
    EXPECT_FLOAT_EQ(pieces[0].uv.y, 0.75f);
    EXPECT_FLOAT_EQ(pieces[0].uv.width, 0.25f);
    EXPECT_FLOAT_EQ(pieces[0].uv.height, 0.25f);

    // Tiled: 20 inner pixels over 80 units is four tiles across; the 10 inner rows over 40 are four tall.
    auto tiled = host::SlicePicture(host::Rect{0, 0, 100, 50}, {40, 20}, border, 1, host::DrawMode::Tiled);
    EXPECT_EQ(tiled.size(), 4u + 2 * 4 + 2 * 4 + 4 * 4);
    // A cut-short last tile shows only its share of the picture.
    auto cut = host::SlicePicture(host::Rect{0, 0, 25, 10}, {10, 10}, {}, 1, host::DrawMode::Tiled);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_FLOAT_EQ(cut[2].rect.width, 5);
    EXPECT_FLOAT_EQ(cut[2].uv.width, 0.5f);
    // A picture without a border slices as a plain stretch.
    EXPECT_EQ(host::SlicePicture(host::Rect{0, 0, 25, 10}, {10, 10}, {}, 1, host::DrawMode::Sliced).size(), 1u);
}

TEST_F(SlicedImageTest, ABadBorderNoteIsReportedAndIgnored) {
    Picture("plain", 8, 8, [](int, int) { return kRed; });
    Note("plain", R"({"border": [1, 2]})");
    EXPECT_FALSE(host::Sprite::Get("Images/plain")->GetBorder().Any());
    EXPECT_TRUE(log.HasError("plain.sprite.json"));
    log.errors.clear();
    Picture("wide", 8, 8, [](int, int) { return kRed; });
    Note("wide", R"({"border": [6, 0, 6, 0]})");
    auto border = host::Sprite::Get("Images/wide")->GetBorder();
    EXPECT_FLOAT_EQ(border.left + border.right, 8) << "a border wider than the picture keeps what fits";
}

} // namespace
