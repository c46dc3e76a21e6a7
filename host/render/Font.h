#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace host {

// Font styles as the game's texts give them.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Fonts by face, pixel size and style. The default face is Noto Sans CJK (Simplified Chinese cut), with
// DejaVu Sans when that package is missing; a named face is a font resource path (.ttf, .otf, .ttc).
// Each file keeps a few opened fonts, each moved to the size and style asked, so a font holds them only until a
// later Get moves it.
class Font {
public:
    // Null only when no font at all can be opened (logged once).
    static TTF_Font *Get(const std::string &face, int pixelSize, FontStyle style);
    // Opens one more font of a file whose fonts were moved back and forth MovesToGrow times since the last
    // call, up to FontsPerFile (the renderer calls it after quiet frames: an open costs milliseconds).
    static void Grow();
    static constexpr size_t FontsPerFile = 4;
    static constexpr int MovesToGrow = 3;
    // Fonts open, over all files.
    static size_t OpenCount();
    static void CloseAll();
    // The files the default face is taken from, in order of preference.
    static const char *const kNotoPath;
    static const char *const kDejaVuPath;
};

} // namespace host
