#include "host/render/Font.h"
#include "support/HostFixture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>

namespace {

class FontTest : public nurotest::HostTest {
protected:
    void TearDown() override {
        host::Font::CloseAll();
        nurotest::HostTest::TearDown();
    }
};

struct Case {
    int size;
    host::FontStyle style;
    const char *text;
};

int TtfStyle(host::FontStyle style) {
    switch (style) {
    case host::FontStyle::Bold:
        return TTF_STYLE_BOLD;
    case host::FontStyle::Italic:
        return TTF_STYLE_ITALIC;
    case host::FontStyle::BoldAndItalic:
        return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default:
        return TTF_STYLE_NORMAL;
    }
}

// The pixels of the text as a font opened afresh at that size and style draws them.
void ExpectSamePixels(TTF_Font *shared, const Case &c) {
    TTF_Font *fresh = TTF_OpenFontIndex(host::Font::kNotoPath, c.size, 2);
    ASSERT_NE(fresh, nullptr);
    TTF_SetFontStyle(fresh, TtfStyle(c.style));
    TTF_SetFontHinting(fresh, TTF_HINTING_LIGHT);
    EXPECT_EQ(TTF_FontHeight(shared), TTF_FontHeight(fresh));
    EXPECT_EQ(TTF_FontLineSkip(shared), TTF_FontLineSkip(fresh));
    int sharedW = 0, freshW = 0;
    TTF_SizeUTF8(shared, c.text, &sharedW, nullptr);
    TTF_SizeUTF8(fresh, c.text, &freshW, nullptr);
    EXPECT_EQ(sharedW, freshW);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface *a = TTF_RenderUTF8_Blended(shared, c.text, white);
    SDL_Surface *b = TTF_RenderUTF8_Blended(fresh, c.text, white);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        differing += std::memcmp(static_cast<Uint8 *>(a->pixels) + y * a->pitch,
                                 static_cast<Uint8 *>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows differ";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    TTF_CloseFont(fresh);
}

// A window zooming in asks for a new size every few frames: the file is opened once, and a size or style met
// again after others draws what a font opened for it alone would.
TEST_F(FontTest, OneOpenedFontServesEverySizeAndStyleWithTheSamePixels) {
    std::error_code ec;
    if (!std::filesystem::exists(host::Font::kNotoPath, ec))
        GTEST_SKIP() << "Noto Sans CJK is not installed";
    const Case cases[] = {
        {24, host::FontStyle::Normal, "攻击力 Lv.3"},  {13, host::FontStyle::Normal, "今日签到 0/7"},
        {40, host::FontStyle::Bold, "Wandering 商人"}, {24, host::FontStyle::Italic, "Iron Guard 头盔"},
        {24, host::FontStyle::Normal, "攻击力 Lv.3"},  {57, host::FontStyle::BoldAndItalic, "第1层 Boss"},
        {13, host::FontStyle::Normal, "今日签到 0/7"}, {40, host::FontStyle::Bold, "180/180"},
    };
    TTF_Font *first = host::Font::Get("", cases[0].size, cases[0].style);
    ASSERT_NE(first, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " " + c.text);
        TTF_Font *font = host::Font::Get("", c.size, c.style);
        EXPECT_EQ(font, first) << "the collection is opened again";
        ExpectSamePixels(font, c);
    }
    EXPECT_EQ(host::Font::Get("Fonts/no_such_face", 30, host::FontStyle::Normal), first)
        << "a missing face is served by the default's opened font";
    EXPECT_TRUE(log.HasError("no_such_face"));
}

// Labels and values of two sizes drawn in turn move the one font back and forth: after such a frame the file
// gets another font, up to its few, and each size then keeps a font of its own (and its glyphs) while the
// pixels stay those of a font opened for it alone. Frames that move nothing open nothing.
TEST_F(FontTest, FontsMovedBackAndForthGetAFewMoreEachKeepingItsSize) {
    std::error_code ec;
    if (!std::filesystem::exists(host::Font::kNotoPath, ec))
        GTEST_SKIP() << "Noto Sans CJK is not installed";
    const Case label{16, host::FontStyle::Normal, "Best kill streak"}, value{17, host::FontStyle::Normal, "1:17"},
        title{36, host::FontStyle::Bold, "Victory!"};
    host::Font::Get("", label.size, label.style);
    host::Font::Grow();
    EXPECT_EQ(host::Font::OpenCount(), 1u) << "nothing moved";
    for (int i = 0; i < 3; ++i) {
        host::Font::Get("", label.size, label.style);
        host::Font::Get("", value.size, value.style);
    }
    host::Font::Grow();
    ASSERT_EQ(host::Font::OpenCount(), 2u);
    TTF_Font *forLabel = host::Font::Get("", label.size, label.style);
    TTF_Font *forValue = host::Font::Get("", value.size, value.style);
    EXPECT_NE(forLabel, forValue);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host::Font::Get("", label.size, label.style), forLabel);
        EXPECT_EQ(host::Font::Get("", value.size, value.style), forValue);
    }
    host::Font::Grow();
    EXPECT_EQ(host::Font::OpenCount(), 2u) << "two sizes in turn move nothing any more";
    ExpectSamePixels(forLabel, label);
    ExpectSamePixels(forValue, value);
    // A third size in turn takes the font used longest ago; the pool stops at its few.
    for (int round = 0; round < 10; ++round) {
        for (int size = 10; size < 20; ++size)
            host::Font::Get("", size, host::FontStyle::Normal);
        host::Font::Grow();
    }
    EXPECT_EQ(host::Font::OpenCount(), host::Font::FontsPerFile);
    ExpectSamePixels(host::Font::Get("", title.size, title.style), title);
}

} // namespace
