#include "WidgetFixture.h"

#include "host/render/TextRenderer.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>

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
    host::Image *AddImage(Object *parent, Vec2 pos, Vec2 size, Color c) {
        auto *img = AddRect("img", parent, pos, size)->AddComponent<host::Image>();
        img->color = c;
        return img;
    }
};

TEST_F(UiDrawTest, ImagesDrawInSiblingOrderWithGroupAlphaAndMask) {
    ASSERT_TRUE(StartRender());
    // Window pixels: the canvas centre is (375, 667) from the top-left.
    AddImage(nullptr, {0, 0}, {100, 100}, {1, 0, 0, 1});
    AddImage(nullptr, {50, 0}, {100, 100}, {0, 0, 1, 1});
    Object *faded = AddRect("faded", nullptr, {0, 300}, {100, 100});
    faded->AddComponent<host::CanvasGroup>()->alpha = 0.5f;
    AddImage(faded, {0, 0}, {100, 100}, {1, 1, 1, 1});
    Object *masked = AddRect("masked", nullptr, {0, -300}, {100, 100});
    masked->AddComponent<host::RectMask2D>();
    AddImage(masked, {0, 0}, {300, 100}, {0, 1, 0, 1});
    Step();
    ExpectPixel(340, 667, {1, 0, 0});                // only the first
    ExpectPixel(410, 667, {0, 0, 1});                // the later sibling on top
    ExpectPixel(375, 667 - 300, {0.5f, 0.5f, 0.5f}); // half alpha over black
    ExpectPixel(375, 667 + 300, {0, 1, 0});
    ExpectPixel(375 + 120, 667 + 300, {0, 0, 0}); // clipped outside the mask
}

TEST_F(UiDrawTest, FilledImagesCoverTheirFraction) {
    ASSERT_TRUE(StartRender());
    auto *h = AddImage(nullptr, {0, 200}, {200, 100}, {1, 1, 1, 1});
    h->type = host::Image::Type::Filled;
    h->fillMethod = host::Image::FillMethod::Horizontal;
    h->fillAmount = 0.25f;
    auto *radial = AddImage(nullptr, {0, -200}, {200, 200}, {1, 1, 1, 1});
    radial->type = host::Image::Type::Filled;
    radial->fillMethod = host::Image::FillMethod::Radial360;
    radial->fillOrigin = 2; // from the top, clockwise: a quarter covers the upper-right
    radial->fillAmount = 0.25f;
    Step();
    ExpectPixel(375 - 90, 667 - 200, {1, 1, 1});
    ExpectPixel(375 - 40, 667 - 200, {0, 0, 0});
    ExpectPixel(375 + 50, 667 + 200 - 50, {1, 1, 1}); // upper-right quarter
    ExpectPixel(375 - 50, 667 + 200 - 50, {0, 0, 0}); // upper-left
    ExpectPixel(375 + 50, 667 + 200 + 50, {0, 0, 0}); // lower-right
}

TEST_F(UiDrawTest, TextWithOutlineDrawsGlyphsAndARing) {
    ASSERT_TRUE(StartRender());
    Object *o = AddRect("label", nullptr, {0, 0}, {400, 200});
    auto *text = o->AddComponent<host::Text>();
    text->SetText("<color=#00FF00FF>I</color>");
    text->fontSize = 120;
    text->alignment = host::TextAnchor::MiddleCenter;
    text->color = Color{1, 0, 0, 1};
    auto *outline = o->AddComponent<host::Outline>();
    outline->effectColor = Color{0, 0, 1, 1};
    outline->effectDistance = Vec2{6, -6};
    Step();
    // Find the glyph's stem on the centre row: green from the markup; the outline shows blue at its edges.
    int greenAt = -1, blueLeft = -1;
    for (int x = 300; x < 450; ++x) {
        Color c = Px(x, 667);
        if (blueLeft < 0 && c.b > 0.8f && c.r < 0.2f && c.g < 0.2f)
            blueLeft = x;
        if (greenAt < 0 && c.g > 0.9f && c.r < 0.1f && c.b < 0.1f)
            greenAt = x;
    }
    ASSERT_GE(greenAt, 0) << "no green glyph pixels";
    ASSERT_GE(blueLeft, 0) << "no outline pixels";
    EXPECT_LT(blueLeft, greenAt);
    EXPECT_LE(greenAt - blueLeft, 8);
    ExpectPixel(375, 667 - 90, {0, 0, 0}); // above the glyph nothing
}

// A text whose scale moves every frame (a window growing in) is rasterised at a few steps, not at every size it
// passes; once still it is drawn exactly as a text that never moved.
TEST_F(UiDrawTest, AGrowingTextReusesAFewSizesAndEndsCrispAtRest) {
    ASSERT_TRUE(StartRender());
    auto makeText = [&](Vec2 at) {
        Object *o = AddRect("label", nullptr, at, {300, 100});
        auto *text = o->AddComponent<host::Text>();
        text->SetText("Growing words");
        text->fontSize = 40;
        text->alignment = host::TextAnchor::MiddleCenter;
        text->color = Color{1, 1, 1, 1};
        return o;
    };
    makeText({0, 200});
    Object *growing = makeText({0, -200});
    Step();
    const size_t before = host::TextRenderer::CacheSize();
    for (int frame = 0; frame <= 30; ++frame) {
        float k = 0.4f + 0.6f * frame / 30.0f;
        growing->GetTransform().SetLocalScale({k, k, 1});
        Step();
    }
    EXPECT_LE(host::TextRenderer::CacheSize() - before, 8u) << "thirty sizes, a handful of rasters";
    Step();
    Step();
    // Same glyphs, same pixels: the row through the moved text's middle matches the still one's.
    int differ = 0, lit = 0;
    for (int x = 225; x < 525; ++x) {
        Color a = Px(x, 667 - 200), b = Px(x, 667 + 200);
        lit += a.r > 0.5f;
        differ += std::fabs(a.r - b.r) > 0.02f;
    }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(differ, 0);
}

// A window of texts settling after its pop-in does not redo every text in one frame: the last rasters stand in,
// stretched, and a few texts a frame are made sharp until all are; a text with new words is made at once.
TEST_F(UiDrawTest, TextsSettlingTogetherSharpenAFewAFrame) {
    ASSERT_TRUE(StartRender());
    Object *window = AddRect("window", nullptr, {0, 0}, {700, 1200});
    std::vector<host::Text *> texts;
    for (int i = 0; i < 12; ++i) {
        auto *text = AddRect("label", window, {0, 500.0f - 90 * i}, {600, 80})->AddComponent<host::Text>();
        text->SetText("Settling words " + std::to_string(i));
        text->fontSize = 30;
        text->alignment = host::TextAnchor::MiddleCenter;
        texts.push_back(text);
    }
    window->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Step();
    for (float k : {0.6f, 0.7f, 0.8f, 0.9f}) {
        window->GetTransform().SetLocalScale({k, k, 1});
        Step();
    }
    // At rest from here on; each frame makes at most its share.
    size_t made = host::TextRenderer::CacheSize(), frames = 0;
    for (; frames < 40; ++frames) {
        Step();
        const size_t now = host::TextRenderer::CacheSize();
        EXPECT_LE(now - made, 2u) << "frame " << frames << " at rest";
        made = now;
    }
    // Window pixels are canvas units here: at rest each text has its raster at the window's scale.
    for (auto *text : texts)
        EXPECT_NE(host::TextRenderer::Made(text->GetText(), text->StyleAt(0.9f, true)), nullptr) << text->GetText();
    texts[3]->SetText("New words");
    const size_t before = host::TextRenderer::CacheSize();
    Step();
    EXPECT_EQ(host::TextRenderer::CacheSize(), before + 1) << "new words are made in the frame they show";
}

// Whether anything but the black background shows in a window-pixel box.
static bool Lit(int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = host::Render::LastFramePixel(x, y);
            if (c.r + c.g + c.b > 0.15f)
                return true;
        }
    return false;
}

TEST_F(UiDrawTest, BestFitTextShrinksUntilItFitsItsBox) {
    ASSERT_TRUE(StartRender());
    // A 240 x 60 box at the canvas centre: window pixels 255..495 across, 637..697 down.
    Object *o = AddRect("label", nullptr, {0, 0}, {240, 60});
    auto *text = o->AddComponent<host::Text>();
    text->SetText("The quick brown fox jumps over the lazy dog, twice over");
    text->fontSize = 40;
    text->alignment = host::TextAnchor::MiddleCenter;
    Step();
    ASSERT_TRUE(Lit(255, 637, 495, 697));
    EXPECT_TRUE(Lit(0, 697, 750, 900) || Lit(0, 400, 750, 637)) << "at 40 the text spills out of its box";

    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 40;
    Step();
    int fitted = text->FittedFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    EXPECT_TRUE(Lit(255, 637, 495, 697));
    EXPECT_FALSE(Lit(0, 697, 750, 900)) << "nothing below the box";
    EXPECT_FALSE(Lit(0, 400, 750, 637)) << "nothing above it";
    // The biggest size that fits: one more would not.
    auto height = [&](int size) {
        host::TextStyle s;
        s.pixelSize = size;
        s.wrapWidth = 240;
        return host::TextRenderer::Measure(text->GetText(), s).y;
    };
    EXPECT_LE(height(fitted), 60.5f);
    EXPECT_GT(height(fitted + 1), 60.5f);

    // A short text keeps the biggest size; one that cannot fit even at the smallest takes the smallest.
    text->SetText("Hi");
    EXPECT_EQ(text->FittedFontSize(), 40);
    text->SetText(std::string(600, 'w'));
    EXPECT_EQ(text->FittedFontSize(), 8);
}

TEST_F(UiDrawTest, TruncatedTextLeavesOutTheLinesThatDoNotFit) {
    ASSERT_TRUE(StartRender());
    Object *o = AddRect("label", nullptr, {0, 0}, {400, 50}); // room for one line of 30: 642..692
    auto *text = o->AddComponent<host::Text>();
    text->SetText("first line\nsecond line\nthird line");
    text->fontSize = 30;
    text->alignment = host::TextAnchor::UpperCenter;
    Step();
    EXPECT_TRUE(Lit(175, 700, 575, 800)) << "overflowing, the other lines hang below the box";
    text->verticalOverflow = host::Text::VerticalOverflow::Truncate;
    Step();
    EXPECT_TRUE(Lit(175, 642, 575, 692));
    EXPECT_FALSE(Lit(175, 700, 575, 800));
}

TEST_F(UiDrawTest, AFocusedFieldShowsItsSelectionAndCaret) {
    ASSERT_TRUE(StartRender());
    Object *o = AddRect("field", nullptr, {0, 0}, {300, 60});
    auto *field = o->AddComponent<host::InputField>();
    auto *text = AddRect("text", o, {0, 0}, {300, 60})->AddComponent<host::Text>();
    text->fontSize = 30;
    text->alignment = host::TextAnchor::MiddleLeft;
    text->color = Color{1, 1, 1, 1};
    field->textComponent = text;
    field->caretColor = Color{1, 0, 0, 1};
    field->selectionColor = Color{0, 0, 1, 1};
    field->SetText("WWW");
    Step();
    EXPECT_FALSE(Lit(225, 700, 525, 720));
    // The window pixels of the field's text line: it starts at 225, centred on 667.
    auto count = [](Color want) {
        int n = 0;
        for (int x = 225; x < 525; ++x) {
            Color c = host::Render::LastFramePixel(x, 667);
            n += std::abs(c.r - want.r) < 0.05f && std::abs(c.g - want.g) < 0.05f && std::abs(c.b - want.b) < 0.05f;
        }
        return n;
    };
    EXPECT_EQ(count({0, 0, 1, 1}), 0) << "no selection drawn before focus";
    field->ActivateInputField();
    Step();
    int selected = count({0, 0, 1, 1});
    EXPECT_GT(selected, 20) << "the selected text sits on the selection colour";
    EXPECT_EQ(count({1, 0, 0, 1}), 0) << "no caret while there is a selection";

    host::Input::InjectKey(host::Key::End);
    Step();
    EXPECT_EQ(count({0, 0, 1, 1}), 0);
    int caretX = -1;
    for (int x = 225; x < 525 && caretX < 0; ++x)
        if (host::Render::LastFramePixel(x, 667).r > 0.9f && host::Render::LastFramePixel(x, 667).g < 0.1f)
            caretX = x;
    ASSERT_GE(caretX, 0) << "a caret at the end";
    host::TextStyle s;
    s.pixelSize = 30;
    EXPECT_NEAR(caretX, 225 + host::TextRenderer::Measure("WWW", s).x, 3) << "right after the last letter";
    // Half a blink later it is gone, and back after the other half.
    StepSeconds(0.6);
    EXPECT_EQ(count({1, 0, 0, 1}), 0);
    StepSeconds(0.6);
    EXPECT_GT(count({1, 0, 0, 1}), 0);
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

// A text from outside (an 8 MB nickname) is laid out only up to the cap, ending with an ellipsis, so drawing
// it costs what drawing a long message costs.
TEST_F(UiDrawTest, AnEndlessTextIsLaidOutOnlyUpToTheCap) {
    using host::TextRenderer;
    host::TextStyle s;
    s.pixelSize = 20;
    std::string huge(8u << 20, 'w');
    huge.replace(TextRenderer::MaxTextBytes - 1, 3, "\xe4\xb8\x80"); // a CJK character across the cut
    auto lines = TextRenderer::Layout(huge, s);
    size_t laidOut = 0;
    for (const auto &line : lines)
        for (const auto &run : line.runs)
            laidOut += run.text.size();
    EXPECT_LE(laidOut, TextRenderer::MaxTextBytes);
    ASSERT_FALSE(lines.empty());
    const std::string &last = lines.back().runs.back().text;
    EXPECT_EQ(last.substr(last.size() - 3), "\xe2\x80\xa6") << "ends with an ellipsis, whole characters only";
    EXPECT_LT(TextRenderer::Measure(huge, s).x, 1e6f);
}

} // namespace

namespace {

// A price label's letters before a number are drawn as the icons its template names; the same letters inside
// a word, or with nothing after them, stay letters, and the text the game reads back keeps them.
TEST(TextLetterIconsTest, LettersBeforeANumberOrPlusAreDrawnAsTheirIcons) {
    host::Text text;
    text.Load(nlohmann::json::parse(R"({"letterIcons": {"d": "<D>", "c": "<C>", "__n": " <N>"}})"));
    const struct {
        const char *text, *shown;
    } cases[] = {
        {"d300", "<D>300"}, {"c25", "<C>25"}, {"d+2~+10__n+1", "<D>+2~+10 <N>+1"},
        {"Owned", "Owned"}, {"cd", "cd"},     {"d", "d"},
        {"add 5", "add 5"}, {"", ""},
    };
    for (const auto &c : cases) {
        text.SetText(c.text);
        EXPECT_EQ(text.ShownText(), c.shown) << c.text;
        EXPECT_EQ(text.GetText(), c.text);
    }
    host::Text plain;
    plain.SetText("d300");
    EXPECT_EQ(plain.ShownText(), "d300") << "a label without letter icons draws its letters";
}

} // namespace
