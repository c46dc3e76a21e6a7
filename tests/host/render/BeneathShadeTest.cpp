// Under a window's full-screen shade the headless frame may start from the frame as it stood after the shade
// the frame before: every frame must come out exactly as drawing everything anew does.
#include "../widgets/WidgetFixture.h"
#include "host/render/Camera.h"
#include "host/render/CopyCache.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Resources.h"
#include "host/widgets/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using host::Color;
using host::Object;

constexpr int W = 90, H = 160;

class BeneathShadeTest : public widgettest::WidgetTest {
protected:
    BeneathShadeTest() {
        host::Screen::SetSize(W, H);
        std::filesystem::create_directories(dataDir.Path() / "Images");
        host::Resources::SetRoots({dataDir.Path()});
        host::Sprite::ClearCache();
        // A see-through picture of many colours: scaled and tinted it gets a ready copy on its second frame.
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 20, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                static_cast<Uint32 *>(s->pixels)[y * s->pitch / 4 + x] =
                    (Uint32((x * 37 + y * 11) % 256) << 24) | Uint32(x * 0x0b0705 + y * 0x010d03);
        IMG_SavePNG(s, (dataDir.Path() / "Images" / "many.png").string().c_str());
        SDL_FreeSurface(s);
    }
    ~BeneathShadeTest() override {
        host::Render::Stop();
        host::Sprite::ClearCache();
        host::Resources::ResetRoots();
    }

    struct Scene {
        Object *walker = nullptr; // in the world, under the shade
        Object *shade = nullptr;
        Object *spinner = nullptr; // over the shade, moving every frame
        std::vector<Object *> all;
    };
    Scene Build() {
        Scene s;
        Object *cam = Object::Create("Main Camera");
        s.all.push_back(cam);
        auto *c = cam->AddComponent<host::Camera>();
        c->orthographicSize = H / 200.0f;
        c->backgroundColor = Color{0.1f, 0.3f, 0.2f, 1};
        for (int i = 0; i < 3; ++i) {
            Object *o = Object::Create("sprite" + std::to_string(i));
            o->GetTransform().SetPosition({-0.2f + 0.2f * i, 0.1f * i, 0});
            o->GetTransform().SetLocalScale({1.5f + 0.5f * i, 2, 1});
            s.all.push_back(o);
            auto *r = o->AddComponent<host::SpriteRenderer>();
            r->SetSprite("Images/many");
            r->color = Color{1, 0.8f - 0.2f * i, 0.6f, 0.9f};
            if (i == 0)
                s.walker = o;
        }
        s.shade = AddRect("shade", nullptr, {0, 0}, {0, 0});
        RT(s.shade)->SetAnchors({0, 0}, {1, 1});
        s.shade->AddComponent<host::Image>()->color = Color{0, 0, 0, 0.75f};
        Object *panel = AddRect("panel", nullptr, {0, 10}, {50, 40});
        panel->AddComponent<host::Image>()->color = Color{0.9f, 0.9f, 1, 1};
        s.spinner = AddRect("spinner", nullptr, {0, -40}, {24, 20});
        auto *img = s.spinner->AddComponent<host::Image>();
        img->SetSprite("Images/many");
        s.all.insert(s.all.end(), {s.shade, panel, s.spinner});
        return s;
    }

    // The frames of a short run: the world held still under the shade, moved once, then the shade taken away,
    // while a picture over the shade moves every frame.
    std::vector<std::vector<Uint32>> Run(bool reuse, int &reused) {
        host::RenderOptions o;
        o.headless = true;
        o.keepLastFrame = true;
        o.width = W;
        o.height = H;
        o.reuseBeneathShade = reuse;
        EXPECT_TRUE(host::Render::Start(World(), o));
        Scene s = Build();
        std::vector<std::vector<Uint32>> frames;
        reused = 0;
        for (int f = 0; f < 14; ++f) {
            RT(s.spinner)->SetAnchoredPosition({static_cast<float>(f * 3 - 20), -40});
            if (f == 6)
                s.walker->GetTransform().SetPosition({0.1f, -0.2f, 0});
            if (f == 11)
                s.shade->SetActive(false);
            Step();
            reused += host::Render::LastFrameReusedBeneathShade() ? 1 : 0;
            std::vector<Uint32> px;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    Color c = host::Render::LastFramePixel(x, y);
                    px.push_back((Uint32(c.a * 255 + 0.5f) << 24) | (Uint32(c.r * 255 + 0.5f) << 16) |
                                 (Uint32(c.g * 255 + 0.5f) << 8) | Uint32(c.b * 255 + 0.5f));
                }
            frames.push_back(std::move(px));
        }
        for (Object *o : s.all)
            Object::DestroyImmediate(o);
        host::Render::Stop();
        host::Sprite::ClearCache();
        return frames;
    }
};

TEST_F(BeneathShadeTest, FramesStartedFromTheKeptFrameAreTheFramesDrawnWhole) {
    int reusedPlain = 0, reusedKept = 0;
    const auto plain = Run(false, reusedPlain);
    const auto kept = Run(true, reusedKept);
    EXPECT_EQ(reusedPlain, 0);
    // Frames 0-2 draw, see the same twice and keep it, with ready copies made; 3-5 reuse; 6 and 7 draw the moved
    // world, 8-10 reuse; from 11 there is no shade.
    EXPECT_GE(reusedKept, 5) << "frames reused";
    ASSERT_EQ(plain.size(), kept.size());
    for (size_t f = 0; f < plain.size(); ++f) {
        for (size_t i = 0; i < plain[f].size(); ++i)
            if (plain[f][i] != kept[f][i]) {
                ADD_FAILURE() << "frame " << f << " differs at " << i % W << "," << i / W << ": " << std::hex
                              << plain[f][i] << " drawn whole, " << kept[f][i] << " from the kept frame";
                break;
            }
    }
}

} // namespace
