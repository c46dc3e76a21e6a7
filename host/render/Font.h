#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace host {

// Font styles as the game's texts give them.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Fonts by face, pixel size and style. The default face is Noto Sans CJK (Simplified Chinese cut), with
// DejaVu Sans when that package is missing; a named face is a font resource path (.ttf, .otf, .ttc).
// Each file is opened once and moved to the size and style asked, so a font holds them only until the next Get.
class Font {
public:
    // Null only when no font at all can be opened (logged once).
    static TTF_Font *Get(const std::string &face, int pixelSize, FontStyle style);
    static void CloseAll();
    // The files the default face is taken from, in order of preference.
    static const char *const kNotoPath;
    static const char *const kDejaVuPath;
};

} // namespace host
