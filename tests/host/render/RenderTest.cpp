#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/Drawable.h"
#include "host/render/Render.h"
#include "host/render/Screen.h"
#include "host/render/SortingLayers.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "support/HostFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

using host::Color;
using host::Object;

namespace {

// A headless renderer on the test's world, with an image folder of its own.
class RenderTest : public nurotest::HostTest {
protected:
    RenderTest() {
        std::filesystem::create_directories(dataDir.Path() / "Images");
        host::Resources::SetRoots({dataDir.Path()});
        host::Sprite::ClearCache();
        host::RenderOptions o;
        o.headless = true;
        o.keepLastFrame = true;
        started = host::Render::Start(World(), o);
        host::Render::SetClearColor(Color{0, 0, 0, 1});
    }
    ~RenderTest() override {
        host::Render::Stop();
        host::Sprite::ClearCache();
        host::Resources::ResetRoots();
        host::SortingLayers::Set({"Default"});
    }
    // A plain-coloured PNG under Images/.
    void WriteImage(const std::string& name, int w, int h, SDL_Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        IMG_SavePNG(s, (dataDir.Path() / "Images" / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
    // A camera showing 13.34 world units top to bottom: one world unit is 100 window pixels.
    host::Camera* AddCamera() {
        Object* cam = Object::Create("Main Camera");
        auto* c = cam->AddComponent<host::Camera>();
        c->orthographicSize = 6.67f;
        c->backgroundColor = Color{0, 0, 0, 1};
        return c;
    }
    host::SpriteRenderer* AddSprite(const std::string& path, host::Vec3 at) {
        Object* o = Object::Create(path);
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<host::SpriteRenderer>();
        r->SetSprite(path);
        return r;
    }
    static void ExpectPixel(int x, int y, Color want, float tol = 0.02f) {
        Color got = host::Render::LastFramePixel(x, y);
        EXPECT_NEAR(got.r, want.r, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tol) << "at " << x << "," << y;
    }
    bool started = false;
};

TEST_F(RenderTest, TintedSpriteCoversItsWorldRectUnderTheCamera) {
    ASSERT_TRUE(started);
    WriteImage("white", 100, 50, SDL_Color{255, 255, 255, 255});
    AddCamera();
    // Centre of the screen, 1 x 0.5 world units = 100 x 50 pixels.
    auto* s = AddSprite("Images/white", {0, 0, 0});
    s->color = Color{1, 0.5f, 0, 1};
    Step();
    ExpectPixel(375, 667, {1, 0.5f, 0});
    ExpectPixel(375 - 45, 667 + 20, {1, 0.5f, 0});
    ExpectPixel(375 - 55, 667, {0, 0, 0});
    ExpectPixel(375, 667 - 30, {0, 0, 0});

    // Half alpha over black halves the colour; grey turns the tint's image to its luminance first.
    s->color = Color{1, 1, 1, 0.5f};
    Step();
    ExpectPixel(375, 667, {0.5f, 0.5f, 0.5f}, 0.03f);
    WriteImage("red", 10, 10, SDL_Color{255, 0, 0, 255});
    auto* red = AddSprite("Images/red", {2, 0, 0});
    red->GetTransform().SetLocalScale({10, 10, 1});
    red->grey = true;
    Step();
    ExpectPixel(375 + 200, 667, {0.30f, 0.30f, 0.30f}, 0.03f);
    // The tint turns grey with it: red image 0.30, green tint 0.587.
    red->color = Color{0, 1, 0, 1};
    Step();
    ExpectPixel(375 + 200, 667, {0.176f, 0.176f, 0.176f}, 0.03f);
}

TEST_F(RenderTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    ASSERT_TRUE(started);
    host::SortingLayers::Set({"Default", "Ground", "Role"});
    WriteImage("w", 100, 100, SDL_Color{255, 255, 255, 255});
    AddCamera();
    struct Case {
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aOnTop;
    } cases[] = {
        {"Role", 0, 0, "Ground", 5, 0, true},   // layer beats order
        {"Ground", 1, 0, "Ground", 2, 0, false}, // higher order on top
        {"Ground", 0, -1, "Ground", 0, 1, true}, // nearer (lower z) on top
    };
    for (const auto& c : cases) {
        auto* a = AddSprite("Images/w", {0, 0, c.zA});
        a->color = Color{1, 0, 0, 1};
        a->SetSortingLayer(c.layerA);
        a->sortingOrder = c.orderA;
        auto* b = AddSprite("Images/w", {0, 0, c.zB});
        b->color = Color{0, 0, 1, 1};
        b->SetSortingLayer(c.layerB);
        b->sortingOrder = c.orderB;
        Step();
        ExpectPixel(375, 667, c.aOnTop ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        Object::DestroyImmediate(a->GetObject());
        Object::DestroyImmediate(b->GetObject());
    }
}

TEST_F(RenderTest, MissingImageDrawsANamedPlaceholderLoggedOnce) {
    ASSERT_TRUE(started);
    AddCamera();
    auto* a = AddSprite("Images/role/hero_missing", {0, 0, 0});
    AddSprite("Images/role/hero_missing", {3, 0, 0});
    a->color = Color{0, 1, 0, 1};
    StepFrames(3);
    int count = 0;
    for (auto& e : log.errors)
        if (e.find("Images/role/hero_missing") != std::string::npos) ++count;
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(a->GetSprite()->Found());
    EXPECT_EQ(a->GetSprite()->Width(), host::Sprite::PlaceholderSize);
    // Inside the frame the pale fill shows through the green tint.
    ExpectPixel(375 - 40, 667 - 40, {0, 0.92f, 0}, 0.05f);
}

// Another component drawing its own quads (as armature slots do) sorts with the sprites.
class TwoQuads : public host::Component, public host::Drawable {
public:
    int order = 0;
    void Draw(host::DrawList& list) override {
        host::SpriteQuad q;
        q.matrix = GetTransform().WorldMatrix();
        q.rect = host::Rect{-1, -1, 2, 2};
        q.tint = Color{0, 1, 1, 1};
        q.key.order = order;
        list.Add(q);
    }
};

TEST_F(RenderTest, CustomDrawablesSortAmongSprites) {
    ASSERT_TRUE(started);
    WriteImage("w", 100, 100, SDL_Color{255, 255, 255, 255});
    AddCamera();
    auto* s = AddSprite("Images/w", {0, 0, 0});
    s->sortingOrder = 1;
    s->color = Color{1, 0, 0, 1};
    auto* q = Object::Create("quads")->AddComponent<TwoQuads>();
    Step();
    ExpectPixel(375, 667, {1, 0, 0});    // the sprite's order 1 is above the quad's 0
    ExpectPixel(375 + 80, 667, {0, 1, 1}); // the 2 x 2 quad shows around it
    q->order = 2;
    Step();
    ExpectPixel(375, 667, {0, 1, 1});
}

TEST_F(RenderTest, ScreenshotWritesTheLastFrame) {
    ASSERT_TRUE(started);
    AddCamera()->backgroundColor = Color{0, 0, 1, 1};
    Step();
    auto path = (dataDir.Path() / "shot.png").string();
    ASSERT_TRUE(host::Render::SaveScreenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 750);
    EXPECT_EQ(s->h, 1334);
    SDL_FreeSurface(s);
    EXPECT_FALSE(host::Render::SaveScreenshot((dataDir.Path() / "no/such/dir/x.png").string()));
    EXPECT_TRUE(log.HasError("screenshot"));
}

} // namespace
