#include "host/render/Render.h"
#include "host/render/Camera.h"
#include "host/render/CopyCache.h"
#include "host/render/DrawList.h"
#include "host/render/Drawable.h"
#include "host/render/Screen.h"
#include "host/render/SoftBlend.h"
#include "host/render/SortingLayers.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/WarmMemory.h"
#include "host/scene/Ahead.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/tmx/TmxDepthSorter.h"
#include "support/HostFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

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
    void WriteImage(const std::string &name, int w, int h, SDL_Color c) {
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        IMG_SavePNG(s, (dataDir.Path() / "Images" / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
    // A camera showing 13.34 world units top to bottom: one world unit is 100 window pixels.
    host::Camera *AddCamera() {
        Object *cam = Object::Create("Main Camera");
        auto *c = cam->AddComponent<host::Camera>();
        c->orthographicSize = 6.67f;
        c->backgroundColor = Color{0, 0, 0, 1};
        return c;
    }
    host::SpriteRenderer *AddSprite(const std::string &path, host::Vec3 at) {
        Object *o = Object::Create(path);
        o->GetTransform().SetPosition(at);
        auto *r = o->AddComponent<host::SpriteRenderer>();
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
    auto *s = AddSprite("Images/white", {0, 0, 0});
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
    auto *red = AddSprite("Images/red", {2, 0, 0});
    red->GetTransform().SetLocalScale({10, 10, 1});
    red->grey = true;
    Step();
    ExpectPixel(375 + 200, 667, {0.30f, 0.30f, 0.30f}, 0.03f);
    // The tint turns grey with it: red image 0.30, green tint 0.587.
    red->color = Color{0, 1, 0, 1};
    Step();
    ExpectPixel(375 + 200, 667, {0.176f, 0.176f, 0.176f}, 0.03f);
}

// An object destroyed during a frame is gone for the player in that frame's picture already, children and all:
// a closing window is taken off its canvas on the way out and would otherwise flash up in world space.
TEST_F(RenderTest, AnObjectDestroyedThisFrameDrawsNothingOfItself) {
    ASSERT_TRUE(started);
    WriteImage("white", 100, 50, SDL_Color{255, 255, 255, 255});
    AddCamera();
    auto *parent = AddSprite("Images/white", {0, 0, 0});
    auto *child = AddSprite("Images/white", {2, 0, 0});
    child->GetObject()->SetParent(parent->GetObject(), true);
    auto *other = AddSprite("Images/white", {-2, 0, 0});
    Step();
    ExpectPixel(375, 667, {1, 1, 1});
    ExpectPixel(375 + 200, 667, {1, 1, 1});
    Object::Destroy(parent->GetObject());
    Step();
    ExpectPixel(375, 667, {0, 0, 0});
    ExpectPixel(375 + 200, 667, {0, 0, 0});
    ExpectPixel(375 - 200, 667, {1, 1, 1});
    (void)other;
}

TEST_F(RenderTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    ASSERT_TRUE(started);
    host::SortingLayers::Set({"Default", "Ground", "Role"});
    WriteImage("w", 100, 100, SDL_Color{255, 255, 255, 255});
    AddCamera();
    struct Case {
        const char *layerA;
        int orderA;
        float zA;
        const char *layerB;
        int orderB;
        float zB;
        bool aOnTop;
    } cases[] = {
        {"Role", 0, 0, "Ground", 5, 0, true},    // layer beats order
        {"Ground", 1, 0, "Ground", 2, 0, false}, // higher order on top
        {"Ground", 0, -1, "Ground", 0, 1, true}, // nearer (lower z) on top
    };
    for (const auto &c : cases) {
        auto *a = AddSprite("Images/w", {0, 0, c.zA});
        a->color = Color{1, 0, 0, 1};
        a->SetSortingLayer(c.layerA);
        a->sortingOrder = c.orderA;
        auto *b = AddSprite("Images/w", {0, 0, c.zB});
        b->color = Color{0, 0, 1, 1};
        b->SetSortingLayer(c.layerB);
        b->sortingOrder = c.orderB;
        Step();
        ExpectPixel(375, 667, c.aOnTop ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        Object::DestroyImmediate(a->GetObject());
        Object::DestroyImmediate(b->GetObject());
    }
}

TEST_F(RenderTest, DepthSortedObjectsCoverWhatStandsBehindThemOnTheirMap) {
    ASSERT_TRUE(started);
    WriteImage("w", 100, 100, SDL_Color{255, 255, 255, 255});
    AddCamera();
    Object *map = Object::Create("map");
    map->GetTransform().SetPosition({-3, 5, 0});
    // Each picture hangs on a child, as an armature hangs under its creature: the sorter covers the subtree.
    auto standing = [&](float y, Color c, int layer) {
        Object *root = Object::Create("unit");
        root->GetTransform().SetPosition({0, y, 0});
        auto *r = Object::Create("picture", root)->AddComponent<host::SpriteRenderer>();
        r->SetSprite("Images/w");
        r->color = c;
        host::TmxDepthSorter::BindOn(root, map, layer);
        return root;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        float yA;
        int layerA;
        float yB;
        int layerB;
        bool aOnTop;
    } cases[] = {
        {-0.2f, 2, 0.2f, 2, true},  // A stands lower on the map: nearer, on top, though made first
        {0.2f, 2, -0.2f, 2, false}, // and behind when it stands higher
        {0.2f, 3, -0.2f, 2, true},  // a higher interaction layer covers at any depth
        {-0.2f, 1, 0.2f, 2, false}, // a lower one lies beneath
    };
    for (const auto &c : cases) {
        Object *a = standing(c.yA, red, c.layerA);
        Object *b = standing(c.yB, blue, c.layerB);
        Step();
        ExpectPixel(375, 667, c.aOnTop ? red : blue);
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
    }

    // Unbound, a disabled sorter or a map that is gone: the pictures keep their own sorting, here the order.
    Object *a = standing(-0.2f, red, 2);
    Object *b = standing(0.2f, blue, 2);
    b->Child(0)->GetComponent<host::SpriteRenderer>()->sortingOrder = 1;
    Step();
    {
        SCOPED_TRACE("the order in layer comes before the map's depth");
        ExpectPixel(375, 667, blue);
    }
    b->Child(0)->GetComponent<host::SpriteRenderer>()->sortingOrder = 0;
    a->GetComponent<host::TmxDepthSorter>()->SetEnabled(false);
    Step();
    {
        SCOPED_TRACE("an unsorted picture lies beneath the sorted ones");
        ExpectPixel(375, 667, blue);
    }
    a->GetComponent<host::TmxDepthSorter>()->SetEnabled(true);
    Step();
    ExpectPixel(375, 667, red);
    Object::DestroyImmediate(map);
    Step();
    {
        SCOPED_TRACE("without their map both keep hierarchy order");
        ExpectPixel(375, 667, blue);
    }

    // A sorted subtree hands its band back: a sibling after it is unsorted again.
    Object *loose = Object::Create("loose");
    auto *r = loose->AddComponent<host::SpriteRenderer>();
    r->SetSprite("Images/w");
    r->color = Color{0, 1, 0, 1};
    Object *map2 = Object::Create("map2");
    host::TmxDepthSorter::BindOn(a, map2);
    a->SetParent(map2);
    loose->SetParent(map2);
    Step();
    {
        SCOPED_TRACE("the loose picture, drawn after the sorted one in the hierarchy, is beneath it");
        ExpectPixel(375, 667, red);
    }
}

TEST_F(RenderTest, MissingImageDrawsANamedPlaceholderLoggedOnce) {
    ASSERT_TRUE(started);
    AddCamera();
    auto *a = AddSprite("Images/role/hero_missing", {0, 0, 0});
    AddSprite("Images/role/hero_missing", {3, 0, 0});
    a->color = Color{0, 1, 0, 1};
    StepFrames(3);
    int count = 0;
    for (auto &e : log.errors)
        if (e.find("Images/role/hero_missing") != std::string::npos)
            ++count;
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
    void Draw(host::DrawList &list) override {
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
    auto *s = AddSprite("Images/w", {0, 0, 0});
    s->sortingOrder = 1;
    s->color = Color{1, 0, 0, 1};
    auto *q = Object::Create("quads")->AddComponent<TwoQuads>();
    Step();
    ExpectPixel(375, 667, {1, 0, 0});      // the sprite's order 1 is above the quad's 0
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
    SDL_Surface *s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 750);
    EXPECT_EQ(s->h, 1334);
    SDL_FreeSurface(s);
    EXPECT_FALSE(host::Render::SaveScreenshot((dataDir.Path() / "no/such/dir/x.png").string()));
    EXPECT_TRUE(log.HasError("screenshot"));
}

// Left half opaque red, right half half-transparent blue: scaling, flips and tints all show in it.
void WriteHalves(const std::filesystem::path &file) {
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 128));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// The first sighting of a draw goes through the renderer; from the second on it is a ready copy blended by us.
// Both must show the same picture.
TEST_F(RenderTest, ReadyCopiesShowWhatTheRendererDrew) {
    ASSERT_TRUE(started);
    WriteHalves(dataDir.Path() / "Images" / "halves.png");
    AddCamera()->backgroundColor = Color{0.2f, 0.4f, 0.6f, 1};
    struct Case {
        const char *name;
        host::Vec3 scale;
        bool flipX, grey;
        Color tint;
        bool copied; // the image as it is needs no copy
    } cases[] = {
        {"plain", {1, 1, 1}, false, false, Color::White(), false},
        {"scaled", {1.5f, 2, 1}, false, false, Color::White(), true},
        {"shrunk and tinted", {0.75f, 0.5f, 1}, false, false, Color{1, 0.5f, 0.25f, 0.6f}, true},
        {"flipped", {1.5f, 1.5f, 1}, true, false, Color{0.5f, 1, 1, 1}, true},
        {"mirrored by scale", {-1.25f, 1.5f, 1}, false, false, Color::White(), true},
        {"grey", {2, 2, 1}, false, true, Color{1, 1, 1, 0.8f}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto *s = AddSprite("Images/halves", {0.5f, -0.3f, 0});
        s->GetTransform().SetLocalScale(c.scale);
        s->flipX = c.flipX;
        s->grey = c.grey;
        s->color = c.tint;
        // Sample the middle of each quarter of the sprite's rect, away from the red-blue seam and the edges.
        float w = 40 * std::abs(c.scale.x), h = 20 * c.scale.y, cx = 375 + 50, cy = 667 + 30;
        std::vector<std::pair<int, int>> at;
        for (float fx : {-0.375f, -0.125f, 0.125f, 0.375f})
            for (float fy : {-0.25f, 0.25f})
                at.emplace_back(int(cx + fx * w), int(cy + fy * h));
        size_t copies = host::CopyCache::Copies();
        Step();
        std::vector<Color> first;
        for (auto [x, y] : at)
            first.push_back(host::Render::LastFramePixel(x, y));
        StepFrames(2);
        EXPECT_EQ(host::CopyCache::Copies() - copies, c.copied ? 1u : 0u);
        for (size_t i = 0; i < at.size(); ++i)
            ExpectPixel(at[i].first, at[i].second, first[i], 0.02f);
        Object::DestroyImmediate(s->GetObject());
    }
}

// Quads wholly outside the frame are skipped; one that overlaps an edge must still show its inside part.
TEST_F(RenderTest, SpritesOverlappingTheFrameEdgeStillDraw) {
    ASSERT_TRUE(started);
    WriteImage("w", 100, 100, SDL_Color{255, 255, 255, 255});
    AddCamera();
    struct Case {
        host::Vec3 at;
        int x, y; // a pixel just inside the frame that the sprite covers
    } cases[] = {
        {{-3.75f, 0, 0}, 2, 667},    {{3.75f, 0, 0}, 747, 667},  {{0, 6.67f, 0}, 375, 2},
        {{0, -6.67f, 0}, 375, 1331}, {{-3.75f, 6.67f, 0}, 2, 2},
    };
    for (const auto &c : cases) {
        auto *s = AddSprite("Images/w", c.at);
        s->color = Color{0, 1, 0, 0.5f};
        auto *gone = AddSprite("Images/w", {c.at.x * 3, c.at.y * 3, 0}); // far outside: nothing to draw
        gone->color = Color{1, 0, 0, 1};
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            ExpectPixel(c.x, c.y, {0, 0.5f, 0}, 0.03f);
        }
        Object::DestroyImmediate(s->GetObject());
        Object::DestroyImmediate(gone->GetObject());
    }
}

TEST_F(RenderTest, AnImageMadeAgainNeverShowsTheOldCopy) {
    ASSERT_TRUE(started);
    AddCamera();
    WriteImage("swap", 50, 50, SDL_Color{255, 0, 0, 255});
    auto *s = AddSprite("Images/swap", {0, 0, 0});
    s->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    s->color = Color{1, 1, 1, 0.9f};
    StepFrames(3);
    ExpectPixel(375, 667, {0.9f, 0, 0}, 0.03f);
    // A new texture may well land at the old one's address.
    host::Sprite::ClearCache();
    WriteImage("swap", 50, 50, SDL_Color{0, 0, 255, 255});
    s->SetSprite("Images/swap");
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        ExpectPixel(375, 667, {0, 0, 0.9f}, 0.03f);
    }
}

TEST_F(RenderTest, ASpriteScaledAnewEveryFrameMakesNoCopies) {
    ASSERT_TRUE(started);
    AddCamera();
    WriteImage("w", 50, 50, SDL_Color{255, 255, 255, 255});
    auto *s = AddSprite("Images/w", {0, 0, 0});
    s->color = Color{1, 1, 0, 0.7f};
    for (int frame = 0; frame < 20; ++frame) {
        s->GetTransform().SetLocalScale({1 + frame * 0.1f, 1, 1});
        Step();
    }
    EXPECT_EQ(host::CopyCache::Copies(), 0u);
    ExpectPixel(375, 667, {0.7f, 0.7f, 0}, 0.03f);
    StepFrames(2); // held still, it gets its copy
    EXPECT_EQ(host::CopyCache::Copies(), 1u);
    ExpectPixel(375, 667, {0.7f, 0.7f, 0}, 0.03f);
}

// The four-at-a-time blend against the formula, with mixed lanes (none, full, partial alpha) in one group and a
// tail that takes the one-pixel path.
TEST(SoftBlendTest, RowBlendRoundsLikeTheFormulaInEveryLane) {
    auto px = [](Uint32 a, Uint32 r, Uint32 g, Uint32 b) { return (a << 24) | (r << 16) | (g << 8) | b; };
    std::vector<Uint32> src = {px(0, 255, 255, 255),   px(255, 10, 20, 30), px(128, 255, 0, 100),
                               px(1, 200, 200, 200),   px(254, 0, 255, 3),  px(77, 90, 180, 255),
                               px(255, 255, 255, 255), px(0, 0, 0, 0),      px(200, 13, 250, 66)};
    std::vector<Uint32> dst(src.size());
    for (size_t i = 0; i < dst.size(); ++i)
        dst[i] = px(255, 40 + 20 * i, 255 - 25 * i, 7 * i);
    std::vector<Uint32> want(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        Uint32 a = src[i] >> 24, ia = 255 - a;
        auto mix = [&](int shift) {
            Uint32 s = (src[i] >> shift) & 0xff, d = (dst[i] >> shift) & 0xff;
            return static_cast<Uint32>(std::lround((s * a + d * ia) / 255.0)) << shift;
        };
        Uint32 outA = static_cast<Uint32>(std::lround(a + (dst[i] >> 24) * ia / 255.0));
        want[i] = (outA << 24) | mix(16) | mix(8) | mix(0);
    }
    host::SoftBlend::BlendRow(dst.data(), src.data(), static_cast<int>(src.size()));
    for (size_t i = 0; i < src.size(); ++i) {
        EXPECT_EQ(dst[i], want[i]) << "pixel " << i;
    }
}

// Rows of every width up to a few wide groups, so each path (eight, four and one at a time) meets every
// remainder, against the formula.
TEST(SoftBlendTest, RowsOfEveryWidthBlendLikeTheFormula) {
    std::mt19937 random(11);
    auto expect = [](Uint32 d, Uint32 s) {
        Uint32 a = s >> 24, ia = 255 - a;
        auto mix = [&](int shift) {
            Uint32 sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
            return static_cast<Uint32>(std::lround((sc * a + dc * ia) / 255.0)) << shift;
        };
        return (static_cast<Uint32>(std::lround(a + (d >> 24) * ia / 255.0)) << 24) | mix(16) | mix(8) | mix(0);
    };
    for (int width = 1; width <= 41; ++width) {
        std::vector<Uint32> src(width), dst(width), want(width);
        for (int i = 0; i < width; ++i) {
            const Uint32 alphas[] = {0, 255, static_cast<Uint32>(random() & 0xff)};
            src[i] = (alphas[random() % 3] << 24) | (random() & 0xffffff);
            dst[i] = random();
            want[i] = expect(dst[i], src[i]);
        }
        host::SoftBlend::BlendRow(dst.data(), src.data(), width);
        for (int i = 0; i < width; ++i) {
            ASSERT_EQ(dst[i], want[i]) << "width " << width << ", pixel " << i;
        }
    }
}

// The shade under a window blends one colour over the frame: every alpha, over every remainder of the wide
// paths, must leave what blending a row of that colour leaves, to the bit.
TEST(SoftBlendTest, OneColourOverARowIsWhatARowOfThatColourLeaves) {
    std::mt19937 random(5);
    for (Uint32 a = 0; a < 256; ++a) {
        const int width = 1 + static_cast<int>(a % 41);
        const Uint32 colour = (a << 24) | (random() & 0xffffff);
        std::vector<Uint32> frame(width), want, got;
        for (Uint32 &p : frame)
            p = random();
        want = got = frame;
        const std::vector<Uint32> row(width, colour);
        host::SoftBlend::BlendRow(want.data(), row.data(), width);
        host::SoftBlend::BlendColourRow(got.data(), colour, width);
        for (int i = 0; i < width; ++i) {
            ASSERT_EQ(got[i], want[i]) << "alpha " << a << ", pixel " << i;
        }
    }
}

TEST(SoftBlendTest, CopiesAndFillsStayInsideTheClipAndTheFrame) {
    SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface *src = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(frame, nullptr, 0xff000000u);
    SDL_FillRect(src, nullptr, 0xffffffffu);
    auto at = [&](int x, int y) { return static_cast<Uint32 *>(frame->pixels)[y * frame->pitch / 4 + x]; };
    // Half off the top-left corner, clipped to the frame's top-left 3 x 3.
    host::SoftBlend::Copy(frame, SDL_Rect{0, 0, 3, 3}, src, SDL_Rect{0, 0, 4, 4}, -2, -2, true);
    EXPECT_EQ(at(0, 0), 0xffffffffu);
    EXPECT_EQ(at(1, 1), 0xffffffffu);
    EXPECT_EQ(at(2, 2), 0xff000000u); // past the source
    // A part of the source reaching past its edge is cut to the source.
    host::SoftBlend::Copy(frame, SDL_Rect{0, 0, 8, 8}, src, SDL_Rect{2, 2, 4, 4}, 6, 6, true);
    EXPECT_EQ(at(7, 7), 0xffffffffu);
    EXPECT_EQ(at(5, 5), 0xff000000u);
    host::SoftBlend::Fill(frame, SDL_Rect{4, 0, 4, 4}, SDL_Rect{-10, -10, 100, 100}, SDL_Color{0, 255, 0, 255});
    EXPECT_EQ(at(4, 0), 0xff00ff00u);
    EXPECT_EQ(at(3, 0), 0xff000000u);
    EXPECT_EQ(at(4, 4), 0xff000000u);
    SDL_FreeSurface(src);
    SDL_FreeSurface(frame);
}

// Hears the host's application callbacks.
class AppEvents : public host::Component {
public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(host::Render::Window());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST_F(RenderTest, AMinimisedOrHiddenWindowPausesTheApplicationOnceAndRestoredResumesIt) {
    ASSERT_TRUE(started);
    auto *events = Object::Create("App")->AddComponent<AppEvents>();
    Step(); // the component starts hearing from its first frame
    struct Case {
        std::vector<Uint8> windowEvents;
        std::vector<bool> told;
    } cases[] = {
        {{SDL_WINDOWEVENT_MINIMIZED}, {true}},
        {{SDL_WINDOWEVENT_RESTORED}, {false}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}, {true}}, // one background, however it is reached
        {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}, {false}},
        {{SDL_WINDOWEVENT_RESTORED}, {}},   // already in the foreground
        {{SDL_WINDOWEVENT_FOCUS_LOST}, {}}, // losing the focus is not a pause
    };
    for (const Case &c : cases) {
        events->pauses.clear();
        for (Uint8 e : c.windowEvents)
            PushWindowEvent(e);
        Step();
        EXPECT_EQ(events->pauses, c.told) << "case " << (&c - cases);
    }
}

} // namespace

namespace {
// A w x h picture of varied colours and alphas under Images/, so a row decoded wrong shows.
void WriteVaried(const std::filesystem::path &file, int w, int h, int seed) {
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32 *>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
                s->format, (x * 7 + seed) % 256, (y * 11 + seed) % 256, (x ^ y) % 256, (x + y + seed) % 256);
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// The texture's own pixels (not the picture registered beside it), copied onto the screen and read back.
std::vector<Uint32> TexturePixels(SDL_Texture *t) {
    SDL_Renderer *renderer = host::Render::Renderer();
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0)
        return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(renderer, t, nullptr, &at);
    std::vector<Uint32> px(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return px;
}

std::vector<Uint32> PixelsOf(host::Sprite *sprite) {
    SDL_Surface *s = host::CopyCache::Pixels(sprite->Texture());
    std::vector<Uint32> out;
    for (int y = 0; s && y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.push_back(static_cast<Uint32 *>(s->pixels)[y * s->pitch / 4 + x]);
    return out;
}
} // namespace

// The frames read ahead a slice each, but not the one that ends loading a scene (it pays for the load).
TEST_F(RenderTest, AFrameThatLoadsASceneReadsNothingAhead) {
    ASSERT_TRUE(started);
    WriteImage("ahead", 8, 8, SDL_Color{200, 10, 10, 255});
    host::Sprite::Prefetch("Images/ahead");
    ASSERT_EQ(host::Sprite::PrefetchQueued(), 1u);
    host::Ahead::Clear();
    bool jobRan = false;
    host::Ahead::Add("job", [&jobRan] { jobRan = true; });
    World().Scenes().Register("next", [] {});
    World().Scenes().LoadScene("next");
    World().StepFrame();
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 1u) << "the loading frame";
    EXPECT_FALSE(jobRan);
    // The next frames read it (a quiet frame; a test machine under load may take a few).
    for (int i = 0; i < 100 && (host::Sprite::PrefetchQueued() > 0 || !jobRan); ++i)
        World().StepFrame();
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 0u);
    EXPECT_TRUE(host::Sprite::Get("Images/ahead")->HasTexture());
    EXPECT_TRUE(jobRan) << "other work asked for ahead runs in the same frames";
}

// A picture read ahead gets its texture filled a band a frame: once done it is the texture the plain draw
// would make, pixel for pixel; one wanted before its texture is full makes its own.
TEST_F(RenderTest, TexturesOfPicturesReadAheadAreFilledInBands) {
    ASSERT_TRUE(started);
    SDL_Renderer *renderer = host::Render::Renderer();
    ASSERT_NE(renderer, nullptr);
    const auto images = dataDir.Path() / "Images";
    WriteVaried(images / "wide.png", 300, 200, 3);
    WriteVaried(images / "other.png", 300, 200, 4);
    host::Sprite::ClearCache();
    // The texture's own pixels, copied onto the screen and read back.
    auto shown = [&](SDL_Texture *t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, 0, 300, 200};
        SDL_RenderCopy(renderer, t, nullptr, &at);
        std::vector<Uint32> px(300 * 200);
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, px.data(), 300 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return px;
    };
    host::Sprite::Prefetch("Images/wide");
    host::Sprite::Prefetch("Images/other");
    // Ten rows decoded a step, eighty rows filled.
    int steps = 0;
    for (; steps < 200 && host::Sprite::PrefetchQueued() > 0; ++steps)
        host::Sprite::PrefetchStep(300 * 10);
    EXPECT_GE(steps, 40) << "two pictures of two hundred rows, ten a step";
    host::Sprite *other = host::Sprite::Get("Images/other");
    EXPECT_FALSE(other->HasTexture()) << "the first one's bands come first";
    SDL_Texture *early = other->Texture();
    ASSERT_NE(early, nullptr) << "wanted before its band filling ended";
    for (int i = 0; i < 10; ++i)
        host::Sprite::PrefetchStep(300 * 10);
    EXPECT_EQ(other->Texture(), early) << "the texture made meanwhile stays";
    host::Sprite *wide = host::Sprite::Get("Images/wide");
    EXPECT_TRUE(wide->HasTexture()) << "filled by the steps";
    SDL_Texture *filled = wide->Texture();
    ASSERT_NE(filled, nullptr);
    EXPECT_NE(host::CopyCache::Pixels(filled), nullptr) << "registered for the headless blend";
    const auto filledPixels = shown(filled);
    const auto earlyPixels = shown(early);
    host::Sprite::ClearCache();
    SDL_Texture *plain = host::Sprite::Get("Images/wide")->Texture();
    EXPECT_EQ(shown(plain), filledPixels);
    EXPECT_EQ(shown(host::Sprite::Get("Images/other")->Texture()), earlyPixels);
}

// The queue reads what is wanted nearest first, in the order asked among those wanted alike; a picture asked for
// again nearer moves up, and the one being decoded keeps its place.
TEST_F(RenderTest, PicturesWantedNearerAreReadFirst) {
    ASSERT_TRUE(started);
    using Wanted = host::Sprite::Wanted;
    for (const char *name : {"first", "later1", "later2", "soon1", "soon2", "next", "promoted"})
        WriteImage(name, 40, 40, SDL_Color{90, 90, 90, 255});
    host::Sprite::ClearCache();
    auto path = [](const std::string &name) { return "Images/" + name; };
    host::Sprite::Prefetch(path("first"));
    host::Sprite::PrefetchStep(40 * 10); // a quarter of it decoded: it stays first
    host::Sprite::Prefetch(path("later1"));
    host::Sprite::Prefetch(path("promoted"));
    host::Sprite::Prefetch(path("later2"));
    host::Sprite::Prefetch(path("soon1"), Wanted::Soon);
    host::Sprite::Prefetch(path("next"), Wanted::Next);
    host::Sprite::Prefetch(path("soon2"), Wanted::Soon);
    host::Sprite::Prefetch(path("promoted"), Wanted::Soon);
    host::Sprite::Prefetch(path("later1"), Wanted::Later); // asked again no nearer: stays
    std::vector<std::string> order;
    for (int step = 0; step < 100 && host::Sprite::PrefetchQueued() > 0; ++step) {
        host::Sprite::PrefetchStep(40 * 40);
        for (const char *name : {"first", "later1", "later2", "soon1", "soon2", "next", "promoted"})
            if (host::Sprite::IsRead(path(name)) && std::find(order.begin(), order.end(), name) == order.end())
                order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "next", "soon1", "soon2", "promoted", "later1", "later2"}));
}

// With a time bound, pictures wanted later are decoded a slice at a time until the bound is spent; those wanted
// soon get the step's whole budget.
TEST_F(RenderTest, ATimeBoundHoldsBackOnlyPicturesWantedLater) {
    ASSERT_TRUE(started);
    WriteImage("soonish", 100, 100, SDL_Color{10, 200, 10, 255});
    WriteImage("someday", 100, 100, SDL_Color{10, 10, 200, 255});
    host::Sprite::ClearCache();
    host::Sprite::Prefetch("Images/soonish", host::Sprite::Wanted::Soon);
    host::Sprite::Prefetch("Images/someday");
    // A bound no slice fits in: the soon one is read whole, the later one gets a slice or two of its rows.
    host::Sprite::PrefetchStep(1 << 20, 1e-9);
    EXPECT_TRUE(host::Sprite::IsRead("Images/soonish"));
    EXPECT_FALSE(host::Sprite::IsRead("Images/someday"));
    host::Sprite::PrefetchStep(1 << 20);
    EXPECT_TRUE(host::Sprite::IsRead("Images/someday")) << "without a bound the budget decides";
}

// A picture wanted while its bands are being filled gets the rest at once, into the texture being filled.
// The biggest (a town's ground) get their memory warmed ahead first, and the texture takes that memory.
TEST_F(RenderTest, BandsLeftAreFilledWhenWantedAndBigTexturesTakeWarmedMemory) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(host::WarmMemory::Installed()) << "the renderer's start routes SDL's allocations";
    const auto images = dataDir.Path() / "Images";
    WriteVaried(images / "half.png", 300, 200, 5);
    WriteVaried(images / "huge.png", 640, 480, 6); // 1.2 MB of pixels
    host::Sprite::ClearCache();
    const auto plainHalf = TexturePixels(host::Sprite::Get("Images/half")->Texture());
    const auto plainHuge = TexturePixels(host::Sprite::Get("Images/huge")->Texture());
    host::Sprite::ClearCache();

    host::Sprite::Prefetch("Images/half");
    for (int i = 0; i < 200 && host::Sprite::PrefetchQueued() > 0; ++i)
        host::Sprite::PrefetchStep(300 * 20);
    // Decoded twenty rows a step; in the last step the first band of 160 rows is filled.
    host::Sprite *half = host::Sprite::Get("Images/half");
    ASSERT_FALSE(half->HasTexture());
    EXPECT_EQ(TexturePixels(half->Texture()), plainHalf) << "the remaining bands filled when wanted";
    EXPECT_TRUE(half->HasTexture());

    host::Sprite::Prefetch("Images/huge");
    for (int i = 0; i < 400 && host::Sprite::PrefetchQueued() > 0; ++i)
        host::Sprite::PrefetchStep(640 * 10);
    host::Sprite *huge = host::Sprite::Get("Images/huge");
    int warming = 0;
    while (!huge->HasTexture() && warming < 400) {
        if (host::WarmMemory::Blocks() > 0)
            ++warming;
        host::Sprite::PrefetchStep(640 * 10);
    }
    EXPECT_GT(warming, 1) << "1.2 MB warmed over several steps of 200 KB";
    ASSERT_TRUE(huge->HasTexture());
    EXPECT_EQ(host::WarmMemory::Blocks(), 0u) << "the texture took the warmed block";
    EXPECT_EQ(TexturePixels(huge->Texture()), plainHuge);
}

// A picture read ahead, whole or in part, is the picture a plain read gives; whatever is wrong with a file still
// shows up when the picture is wanted.
TEST_F(RenderTest, PicturesReadAheadAreThePicturesReadWhenWanted) {
    ASSERT_TRUE(started);
    const auto images = dataDir.Path() / "Images";
    WriteVaried(images / "big.png", 300, 200, 1);
    WriteVaried(images / "small.png", 20, 10, 2);
    host::Sprite *plainBig = host::Sprite::Get("Images/big");
    host::Sprite *plainSmall = host::Sprite::Get("Images/small");
    const auto bigPixels = PixelsOf(plainBig), smallPixels = PixelsOf(plainSmall);
    ASSERT_EQ(bigPixels.size(), 300u * 200u);
    host::Sprite::ClearCache();

    // Part of the big one read, then wanted: the rest is read at once.
    host::Sprite::PrefetchFolder("Images");
    host::Sprite::Prefetch("Images/nothing_here");
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 2u);
    host::Sprite::PrefetchStep(300 * 50);
    host::Sprite *big = host::Sprite::Get("Images/big");
    EXPECT_TRUE(big->Found());
    EXPECT_EQ(big->Width(), 300);
    EXPECT_EQ(PixelsOf(big), bigPixels);
    // The small one finishes in the next steps and is then simply there.
    for (int i = 0; i < 10 && host::Sprite::PrefetchQueued() > 0; ++i)
        host::Sprite::PrefetchStep(300 * 50);
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 0u);
    EXPECT_EQ(PixelsOf(host::Sprite::Get("Images/small")), smallPixels);
    EXPECT_EQ(host::Sprite::Get("Images/big"), big);

    // A damaged file read ahead is given up, and the plain read reports it.
    host::Sprite::ClearCache();
    {
        std::ifstream in(images / "big.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(images / "cut.png", std::ios::binary).write(bytes.data(), bytes.size() / 2);
    }
    host::Sprite::Prefetch("Images/cut");
    host::Sprite::PrefetchStep(1 << 20);
    EXPECT_EQ(host::Sprite::PrefetchQueued(), 0u);
    log.errors.clear();
    EXPECT_FALSE(host::Sprite::Get("Images/cut")->Found());
    EXPECT_FALSE(log.errors.empty());
}
