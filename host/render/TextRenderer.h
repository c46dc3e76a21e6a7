#pragma once
#include "host/render/Font.h"
#include "host/scene/Math.h"

#include <string>
#include <vector>

struct SDL_Texture;

namespace host {

// Where text sits in its rect: upper, middle or lower, then left, centre or right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    std::string face;   // font resource path; empty: the default CJK face
    int pixelSize = 24; // in window pixels
    FontStyle style = FontStyle::Normal;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    int wrapWidth = 0;    // window pixels; 0 keeps each line whole
    bool richText = true; // <color=#RRGGBB(AA)>...</color>; off shows the tags as written (player names)
    int maxHeight = 0;    // window pixels; lines that do not fit whole are left out. 0 keeps every line
};

// A laid-out text as textures: the glyphs in their colours, the same glyphs in white (for outlines and shadows),
// and on request a blurred white copy. Sizes in window pixels.
struct TextImage {
    SDL_Texture *color = nullptr;
    SDL_Texture *mask = nullptr;
    int width = 0;
    int height = 0;
    int lines = 0;
};

// Lays out and rasterises text; results are cached by content and style, so an unchanged text costs a lookup.
class TextRenderer {
public:
    // A longer text is laid out up to here (at a character boundary) and ends with an ellipsis.
    static constexpr size_t MaxTextBytes = 4096;
    // Null for empty text or when nothing can draw (no renderer, no font).
    static const TextImage *Get(const std::string &text, const TextStyle &style);
    // The image Get would hand out if it is made already; null otherwise (nothing is laid out or rasterised).
    static const TextImage *Made(const std::string &text, const TextStyle &style);
    // Whether a raster that could wait a frame (a sharper copy of a text already shown at another size) still
    // fits this frame's share: rasterising glyphs costs tens of microseconds each, and a window settling after
    // its animation would otherwise redo all of its texts in one frame. Every raster made counts against it.
    static bool CanRasterise(const std::string &text);
    // Bytes of text rasterised per frame before CanRasterise says no.
    static constexpr size_t FrameRasterBytes = 32;
    // The mask blurred by spread pixels, grown by spread on each side; cached with the image.
    static SDL_Texture *Blurred(const std::string &text, const TextStyle &style, int spread);
    // Size of the laid-out text in window pixels (no renderer needed).
    static Vec2 Measure(const std::string &text, const TextStyle &style);

    struct Run {
        std::string text;
        Color color;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    // The lines after markup, explicit breaks and wrapping (CJK breaks between any two characters, other
    // scripts at spaces, over-long words anywhere).
    static std::vector<Line> Layout(const std::string &text, const TextStyle &style);
    // Markup into coloured runs; unknown or broken tags stay as text.
    static std::vector<Run> ParseMarkup(const std::string &text, Color base, bool richText);

    static void ReleaseTextures();
    // Drops entries not drawn for a while (called once a frame by the renderer).
    static void Trim();
    static size_t CacheSize();
};

} // namespace host
