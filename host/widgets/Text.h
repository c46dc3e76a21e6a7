#pragma once
#include "host/render/TextRenderer.h"
#include "host/widgets/Graphic.h"

#include <string>
#include <utility>
#include <vector>

namespace host {

// A text over its rect: font, size (canvas units), style, alignment, line spacing, wrapping at the rect's
// width, the colour markup (off for foreign text such as player names), and the Shadow / Outline / SoftShadow
// effects on the same object. Pointers pass through unless raycastTarget is set. Best fit shrinks the size
// (from resizeTextMaxSize down to resizeTextMinSize) until the text fits its rect; a Truncate vertical
// overflow leaves out the lines that do not fit whole.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text() { raycastTarget = false; }

    // The game's localised text widget overrides these two.
    virtual void SetText(const std::string &text) { text_ = text; }
    virtual const std::string &GetText() const { return text_; }

    // The letters this label's font draws as icons (a price label's "d" before a number is a diamond): each key
    // is drawn as its replacement (rich text allowed) where a digit or '+' follows it. GetText keeps the letters.
    std::vector<std::pair<std::string, std::string>> letterIcons;
    // The text as drawn: GetText with the letter icons put in (GetText itself when the label has none).
    const std::string &ShownText() const;

    std::string font;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The size the text is drawn at (canvas units): fontSize, or the best fit for its rect.
    int FittedFontSize(float pixelScale = 1);

    // Size the text wants in canvas units (width unwrapped; height wrapped at the current rect width), at fontSize.
    float PreferredWidth();
    float PreferredHeight();

    void Draw(DrawList &list) override;
    void Load(const nlohmann::json &props) override;

    static TextAnchor ParseAnchor(const std::string &name, TextAnchor fallback);

    // The style the text is laid out with at a pixel scale (window pixels per canvas unit).
    TextStyle StyleAt(float pixelScale, bool wrap);
    // The scale a text is rasterised at while its scale changes from frame to frame (a window growing in) and
    // its last raster is too far from it: a quarter of an octave apart, so an animation reuses a handful of sizes
    // instead of making one a frame.
    static float AnimatedRasterScale(float scale);

private:
    TextStyle BaseStyle(float pixelScale, bool wrap, int size) const;
    std::string text_;
    // The last text the letter icons were put into, and the result, so a frame's draw does not redo it.
    mutable std::string shownFrom_, shown_;
    float drawnScale_ = -1;  // the scale of the last draw; -1 before the first
    float rasterScale_ = -1; // the scale the last draw's glyphs were rasterised at
    struct Fit {
        std::string text;
        float width = -1, height = -1, scale = 0;
        int min = 0, max = 0, size = 0;
        int wrap = 0;
        float lineSpacing = 0;
        std::string font;
        int style = 0;
    } fit_;
};

} // namespace host
