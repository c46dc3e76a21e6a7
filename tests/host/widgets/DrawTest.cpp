#include "WidgetFixture.h"

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"

using host::Color;
using host::Object;
using host::Vec2;

namespace {

class UiDrawTest : public widgettest::WidgetTest {
protected:
    static Color Px(int x, int y) { return host::Render::LastFramePixel(x, y); }
    static void ExpectPixel(int x, int y, Color want, float tol = 0.03f) {
        Color got = Px(x, y);
        EXPECT_NEAR(got.r, want.r, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tol) << "at " << x << "," << y;
    }
    host::Image* AddImage(Object* parent, Vec2 pos, Vec2 size, Color c) {
        auto* img = AddRect("img", parent, pos, size)->AddComponent<host::Image>();
        img->color = c;
        return img;
    }
};

TEST_F(UiDrawTest, ImagesDrawInSiblingOrderWithGroupAlphaAndMask) {
    ASSERT_TRUE(StartRender());
    // Window pixels: the canvas centre is (375, 667) from the top-left.
    AddImage(nullptr, {0, 0}, {100, 100}, {1, 0, 0, 1});
    AddImage(nullptr, {50, 0}, {100, 100}, {0, 0, 1, 1});
    Object* faded = AddRect("faded", nullptr, {0, 300}, {100, 100});
    faded->AddComponent<host::CanvasGroup>()->alpha = 0.5f;
    AddImage(faded, {0, 0}, {100, 100}, {1, 1, 1, 1});
    Object* masked = AddRect("masked", nullptr, {0, -300}, {100, 100});
    masked->AddComponent<host::RectMask2D>();
    AddImage(masked, {0, 0}, {300, 100}, {0, 1, 0, 1});
    Step();
    ExpectPixel(340, 667, {1, 0, 0});         // only the first
    ExpectPixel(410, 667, {0, 0, 1});         // the later sibling on top
    ExpectPixel(375, 667 - 300, {0.5f, 0.5f, 0.5f}); // half alpha over black
    ExpectPixel(375, 667 + 300, {0, 1, 0});
    ExpectPixel(375 + 120, 667 + 300, {0, 0, 0}); // clipped outside the mask
}

TEST_F(UiDrawTest, FilledImagesCoverTheirFraction) {
    ASSERT_TRUE(StartRender());
    auto* h = AddImage(nullptr, {0, 200}, {200, 100}, {1, 1, 1, 1});
    h->type = host::Image::Type::Filled;
    h->fillMethod = host::Image::FillMethod::Horizontal;
    h->fillAmount = 0.25f;
    auto* radial = AddImage(nullptr, {0, -200}, {200, 200}, {1, 1, 1, 1});
    radial->type = host::Image::Type::Filled;
    radial->fillMethod = host::Image::FillMethod::Radial360;
    radial->fillOrigin = 2; // from the top, clockwise: a quarter covers the upper-right
    radial->fillAmount = 0.25f;
    Step();
    ExpectPixel(375 - 90, 667 - 200, {1, 1, 1});
    ExpectPixel(375 - 40, 667 - 200, {0, 0, 0});
    ExpectPixel(375 + 50, 667 + 200 - 50, {1, 1, 1});  // upper-right quarter
    ExpectPixel(375 - 50, 667 + 200 - 50, {0, 0, 0});  // upper-left
    ExpectPixel(375 + 50, 667 + 200 + 50, {0, 0, 0});  // lower-right
}

TEST_F(UiDrawTest, TextWithOutlineDrawsGlyphsAndARing) {
    ASSERT_TRUE(StartRender());
    Object* o = AddRect("label", nullptr, {0, 0}, {400, 200});
    auto* text = o->AddComponent<host::Text>();
    text->SetText("<color=#00FF00FF>I</color>");
    text->fontSize = 120;
    text->alignment = host::TextAnchor::MiddleCenter;
    text->color = Color{1, 0, 0, 1};
    auto* outline = o->AddComponent<host::Outline>();
    outline->effectColor = Color{0, 0, 1, 1};
    outline->effectDistance = Vec2{6, -6};
    Step();
    // Find the glyph's stem on the centre row: green from the markup; the outline shows blue at its edges.
    int greenAt = -1, blueLeft = -1;
    for (int x = 300; x < 450; ++x) {
        Color c = Px(x, 667);
        if (blueLeft < 0 && c.b > 0.8f && c.r < 0.2f && c.g < 0.2f) blueLeft = x;
        if (greenAt < 0 && c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) greenAt = x;
    }
    ASSERT_GE(greenAt, 0) << "no green glyph pixels";
    ASSERT_GE(blueLeft, 0) << "no outline pixels";
    EXPECT_LT(blueLeft, greenAt);
    EXPECT_LE(greenAt - blueLeft, 8);
    ExpectPixel(375, 667 - 90, {0, 0, 0}); // above the glyph nothing
}

TEST_F(UiDrawTest, MarkupCanBeSwitchedOffAndBrokenTagsStayText) {
    using host::TextRenderer;
    auto runs = TextRenderer::ParseMarkup("a<color=#FF000080>b</color>c", Color::White(), true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(runs[2].color, Color::White());
    auto plain = TextRenderer::ParseMarkup("<color=#FF0000>x</color>", Color::White(), false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<color=#FF0000>x</color>");
    auto broken = TextRenderer::ParseMarkup("<color=nothing>x</color>", Color::White(), true);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].text, "<color=nothing>x</color>");
}

TEST_F(UiDrawTest, WrappingBreaksCjkAnywhereAndLatinAtSpaces) {
    using host::TextRenderer;
    host::TextStyle s;
    s.pixelSize = 20;
    s.wrapWidth = 45; // about two CJK glyphs of 20 px
    auto cjk = TextRenderer::Layout("一二三四五", s);
    ASSERT_EQ(cjk.size(), 3u);
    EXPECT_EQ(cjk[0].runs[0].text, "一二");
    EXPECT_EQ(cjk[2].runs[0].text, "五");
    s.wrapWidth = 60;
    auto latin = TextRenderer::Layout("ab cd ef", s);
    ASSERT_GE(latin.size(), 2u);
    EXPECT_EQ(latin[0].runs[0].text, "ab cd");
    auto breaks = TextRenderer::Layout("x\ny", s);
    EXPECT_EQ(breaks.size(), 2u);
}

} // namespace
