/*
 * Draws a text as a textured quad, with its shadow effects added first, and answers layout
 * questions about its size. ShownText supplies the words with icons put in, StyleAt the font
 * settings and fitted size for a given scale, and TextRenderer the image. Draw chooses the scale
 * to rasterise at and remembers it between frames, so that an animated text can reuse its last
 * image. Sizes in pixels are canvas units times that scale, and dividing by it leads back.
 */
#include "host/widgets/Text.h"

#include "host/render/DrawList.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Shadow.h"

#include <algorithm>
#include <cctype>

#include <cmath>

namespace host {

TextStyle Text::BaseStyle(float pixelScale, bool wrap, int size) const {
    TextStyle s;
    s.face = font;
    s.pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
    s.style = fontStyle;
    // Alpha is fixed at 1 here and applied as a tint in Draw, so fading a text doesn't change its
    // style.
    s.color = Color{color.r, color.g, color.b, 1};
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    if (wrap && horizontalOverflow == HorizontalOverflow::Wrap) {
        RectTransform *rt = GetRectTransform();
        // At least 1, which keeps a very narrow rect apart from the 0 used when there is no rect.
        s.wrapWidth = rt ? std::max(1, static_cast<int>(std::floor(rt->Size().x * pixelScale + 0.5f))) : 0;
    }
    return s;
}

int Text::FittedFontSize(float pixelScale) {
    RectTransform *rt = GetRectTransform();
    if (!resizeTextForBestFit || !rt || pixelScale < 1e-4f)
        return fontSize;
    Vec2 box = rt->Size();
    // Keeps the range valid: lo is at least 1 and hi never below lo. A minimum of 40 with a
    // maximum of 10 leaves only size 10.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)), hi = std::max(lo, resizeTextMaxSize);
    const std::string &text = ShownText();
    int wrap = horizontalOverflow == HorizontalOverflow::Wrap ? 1 : 0;
    // The search measures the text several times, so its result is kept until one of these inputs
    // differs. A new setting that affects the measured size has to join both this test and the
    // stored Fit.
    if (fit_.text == text && fit_.width == box.x && fit_.height == box.y && fit_.scale == pixelScale &&
        fit_.min == lo && fit_.max == hi && fit_.wrap == wrap && fit_.lineSpacing == lineSpacing && fit_.font == font &&
        fit_.style == static_cast<int>(fontStyle))
        return fit_.size;
    // The biggest size whose laid-out text fits the rect; the smallest one when none does.
    auto fits = [&](int size) {
        TextStyle s = BaseStyle(pixelScale, true, size);
        Vec2 m = TextRenderer::Measure(text, s);
        // Compared in pixels, with half a pixel of tolerance for rounding.
        return m.x <= box.x * pixelScale + 0.5f && m.y <= box.y * pixelScale + 0.5f;
    };
    int best = lo;
    // Binary search, relying on larger sizes needing more room. From 10 to 40 it tries 25; if that
    // fits it is kept as best and 33 is next, otherwise 17.
    for (int a = lo, b = hi; a <= b;) {
        int mid = (a + b) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    fit_ = Fit{text, box.x, box.y, pixelScale, lo, hi, best, wrap, lineSpacing, font, static_cast<int>(fontStyle)};
    return best;
}

TextStyle Text::StyleAt(float pixelScale, bool wrap) {
    TextStyle s = BaseStyle(pixelScale, wrap, FittedFontSize(pixelScale));
    RectTransform *rt = GetRectTransform();
    if (verticalOverflow == VerticalOverflow::Truncate && rt && wrap)
        s.maxHeight = std::max(0, static_cast<int>(std::floor(rt->Size().y * pixelScale + 0.5f)));
    return s;
}

float Text::PreferredWidth() {
    // Uses fontSize at scale 1 and no wrapping, so neither the rect's width nor best fit affects
    // the result.
    return TextRenderer::Measure(ShownText(), BaseStyle(1, false, fontSize)).x;
}

float Text::PreferredHeight() {
    // Wraps at the rect's present width, so that width has to be settled before the height is
    // asked for.
    return TextRenderer::Measure(ShownText(), BaseStyle(1, true, fontSize)).y;
}

float Text::AnimatedRasterScale(float scale) {
    if (scale <= 0)
        return scale;
    // Rounds to quarter powers of two, so nearby scales share one raster: 1.5 has log2 0.585,
    // which rounds to 0.5 and gives about 1.414.
    return std::exp2(std::round(std::log2(scale) * 4) / 4);
}

// Swaps letter keys for icons, but only directly before a digit or a plus sign. With the key "ab"
// and icon "X", "ab5 ab" becomes "X5 ab". The returned reference points to the text itself or to
// the cached copy, so it shouldn't be held across a change of either.
const std::string &Text::ShownText() const {
    const std::string &text = GetText();
    if (letterIcons.empty())
        return text;
    if (text == shownFrom_ && !shown_.empty())
        return shown_;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool put = false;
        for (const auto &[letters, icon] : letterIcons) {
            if (letters.empty() || text.compare(i, letters.size(), letters) != 0)
                continue;
            const size_t next = i + letters.size();
            // The cast matters for UTF-8 bytes, which may be negative as char and are then not
            // valid input for isdigit.
            if (next < text.size() && (std::isdigit(static_cast<unsigned char>(text[next])) || text[next] == '+')) {
                out += icon;
                // Skips the letters only; the digit or plus is handled by the next round and stays
                // in the text.
                i = next;
                put = true;
                break;
            }
        }
        if (!put)
            out += text[i++];
    }
    shownFrom_ = text;
    shown_ = std::move(out);
    return shown_;
}

void Text::Draw(DrawList &list) {
    const std::string &text = ShownText();
    RectTransform *rt = GetRectTransform();
    if (text.empty() || !rt)
        return;
    auto m = GetTransform().WorldMatrix();
    const auto &sp = list.Space();
    // Window pixels per canvas unit along the text's x axis: fonts are rasterised at the size they show.
    float ax = sp.a * m.a + sp.c * m.b, ay = sp.b * m.a + sp.d * m.b;
    // Length of the transformed x axis, so rotation doesn't affect it: a world scale of 2 under a
    // space scale of 1.5 gives 3.
    float shown = std::sqrt(ax * ax + ay * ay);
    // Besides skipping invisible text, this keeps the divisions by scale below away from zero.
    if (shown < 1e-4f)
        return;
    // At rest (and when first drawn) the glyphs are rasterised at the size they show; while the scale moves, the
    // raster drawn last is stretched to the size they show as long as it stays within twice or half of it (a
    // window popping in or shrinking away rasterises none of its texts again), else the nearest step is made.
    const bool moving = drawnScale_ > 0 && std::fabs(shown - drawnScale_) > 1e-4f * shown;
    drawnScale_ = shown;
    const bool near = rasterScale_ > 0 && shown <= 2 * rasterScale_ && 2 * shown >= rasterScale_;
    float scale = moving ? (near ? rasterScale_ : AnimatedRasterScale(shown)) : shown;
    TextStyle style = StyleAt(scale, true);
    const TextImage *img = TextRenderer::Made(text, style);
    // A sharper copy of what is shown already can wait for a frame with room for it; the last raster of the same
    // words stands in, stretched.
    if (!img && rasterScale_ > 0 && scale != rasterScale_ && !TextRenderer::CanRasterise(text)) {
        TextStyle held = StyleAt(rasterScale_, true);
        if ((img = TextRenderer::Made(text, held))) {
            style = held;
            // rasterScale_ then stays as it was, so a later frame tries for the sharper copy
            // again.
            scale = rasterScale_;
        }
    }
    if (!img)
        img = TextRenderer::Get(text, style);
    if (!img)
        return;
    rasterScale_ = scale;
    Rect r = rt->GetRect();
    // Back to canvas units: an image 300 pixels wide at scale 1.5 covers 200.
    float w = img->width / scale, h = img->height / scale;
    int a = static_cast<int>(alignment);
    // The anchors run in rows of three from the top: 5, MiddleRight, gives column 2 and row 1. y
    // grows upwards, so row 0 adds the height.
    int col = a % 3, row = a / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    // Whole window pixels keep glyphs sharp.
    auto place = [&](float lx, float ly, float lw, float lh, Vec2 out[4]) {
        Vec2 local[4] = {{lx, ly}, {lx + lw, ly}, {lx + lw, ly + lh}, {lx, ly + lh}};
        for (int i = 0; i < 4; ++i)
            out[i] = m.Apply(Vec3(local[i])).XY();
    };
    Vec2 corners[4];
    for (auto &c : GetObject()->Components()) {
        auto *fx = dynamic_cast<Shadow *>(c.get());
        if (!fx || !fx->Enabled())
            continue;
        Color ec = fx->effectColor;
        // The effect fades with the text: 0.5 on a text at alpha 0.5 gives 0.25.
        if (fx->useGraphicAlpha)
            ec.a *= color.a;
        Vec2 d = fx->effectDistance;
        // SoftShadow and Outline are Shadows too, so they have to be tested before the plain case.
        if (auto *soft = dynamic_cast<SoftShadow *>(fx)) {
            int spread = std::max(1, static_cast<int>(std::lround(soft->blurSpread * scale)));
            if (SDL_Texture *blur = TextRenderer::Blurred(text, style, spread)) {
                // The blurred image is larger by spread on each side, so the quad grows equally: a
                // blurSpread of 2 at scale 1.5 is 3 pixels, or 2 units.
                float grow = spread / scale;
                place(x + d.x - grow, y + d.y - grow, w + 2 * grow, h + 2 * grow, corners);
                list.AddTexture(blur, corners, Rect{0, 0, 1, 1}, ec);
            }
        } else if (dynamic_cast<Outline *>(fx)) {
            for (Vec2 o : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) {
                place(x + o.x, y + o.y, w, h, corners);
                list.AddTexture(img->mask, corners, Rect{0, 0, 1, 1}, ec);
            }
        } else {
            place(x + d.x, y + d.y, w, h, corners);
            list.AddTexture(img->mask, corners, Rect{0, 0, 1, 1}, ec);
        }
    }
    place(x, y, w, h, corners);
    // The text's own colour is already in the image, so only the state tint and the alpha are
    // applied.
    list.AddTexture(img->color, corners, Rect{0, 0, 1, 1},
                    Color{stateTint.r, stateTint.g, stateTint.b, color.a * stateTint.a});
}

TextAnchor Text::ParseAnchor(const std::string &name, TextAnchor fallback) {
    // The order must match TextAnchor, since the index is cast straight to it.
    static const char *names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i])
            return static_cast<TextAnchor>(i);
    return fallback;
}

void Text::Load(const nlohmann::json &props) {
    Graphic::Load(props);
    std::string t;
    if (props.contains("text")) {
        Props::Read(props, "text", t);
        SetText(t);
    }
    Props::Read(props, "font", font);
    Props::Read(props, "fontSize", fontSize);
    int style = static_cast<int>(fontStyle);
    Props::Read(props, "fontStyle", style);
    // Numbers outside 0 to 3 are ignored and the current style stays.
    if (style >= 0 && style <= 3)
        fontStyle = static_cast<FontStyle>(style);
    std::string anchor;
    Props::Read(props, "alignment", anchor);
    alignment = ParseAnchor(anchor, alignment);
    Props::Read(props, "lineSpacing", lineSpacing);
    Props::Read(props, "supportRichText", supportRichText);
    if (auto it = props.find("letterIcons"); it != props.end() && it->is_object()) {
        // A new table replaces the old one whole, and the cached text goes too, as it was built
        // with the old icons.
        letterIcons.clear();
        shownFrom_.clear();
        shown_.clear();
        for (const auto &[letters, icon] : it->items())
            if (icon.is_string())
                letterIcons.emplace_back(letters, icon.get<std::string>());
        // The longest letters first, so "__n" is matched before a shorter key inside it.
        std::stable_sort(letterIcons.begin(), letterIcons.end(),
                         [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    }
    std::string overflow;
    Props::Read(props, "horizontalOverflow", overflow);
    if (overflow == "Overflow")
        horizontalOverflow = HorizontalOverflow::Overflow;
    if (overflow == "Wrap")
        horizontalOverflow = HorizontalOverflow::Wrap;
    // Both settings know the word "Overflow", so the horizontal one must not linger and be read as
    // the vertical.
    overflow.clear();
    Props::Read(props, "verticalOverflow", overflow);
    if (overflow == "Truncate")
        verticalOverflow = VerticalOverflow::Truncate;
    if (overflow == "Overflow")
        verticalOverflow = VerticalOverflow::Overflow;
    Props::Read(props, "resizeTextForBestFit", resizeTextForBestFit);
    Props::Read(props, "resizeTextMinSize", resizeTextMinSize);
    Props::Read(props, "resizeTextMaxSize", resizeTextMaxSize);
}

NURO_COMPONENT(Text);

} // namespace host
