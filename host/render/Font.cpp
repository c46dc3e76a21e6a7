#include "host/render/Font.h"

#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace host {

const char *const Font::kNotoPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char *const Font::kDejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {
// Face 2 of the collection is the Simplified Chinese cut, which the game's texts are written in.
constexpr long kNotoScIndex = 2;

// One opened font per file: opening the CJK collection costs milliseconds, while moving an opened one to another
// size or style costs microseconds and rasterises the same pixels. Texts are rasterised at the size they show, so
// a window that zooms in passes through many sizes; each of them used to open the file again in the frame that
// first drew it.
struct Opened {
    TTF_Font *font = nullptr;
    int size = 0;
    int style = TTF_STYLE_NORMAL;
};

// Never destroyed: open fonts stay reachable until CloseAll or the process ends, so a program that never calls
// CloseAll does not look like it leaks them. Keyed by file and face index; nodes stay put, so the faces below
// point into them.
std::map<std::pair<std::string, long>, Opened> &Files() {
    static auto *files = new std::map<std::pair<std::string, long>, Opened>();
    return *files;
}

// Which opened file serves an asked face (null: no font at all can be opened).
std::map<std::string, Opened *> &Faces() {
    static auto *faces = new std::map<std::string, Opened *>();
    return *faces;
}

Opened *OpenFile(const std::string &path, long index, int size) {
    auto &files = Files();
    auto key = std::make_pair(path, index);
    if (auto it = files.find(key); it != files.end())
        return &it->second;
    TTF_Font *font = TTF_OpenFontIndex(path.c_str(), size, index);
    if (!font)
        return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    Opened &opened = files[key];
    opened.font = font;
    opened.size = size;
    return &opened;
}

Opened *OpenDefault(int size) {
    std::error_code ec;
    if (std::filesystem::exists(Font::kNotoPath, ec))
        if (Opened *f = OpenFile(Font::kNotoPath, kNotoScIndex, size))
            return f;
    if (std::filesystem::exists(Font::kDejaVuPath, ec))
        if (Opened *f = OpenFile(Font::kDejaVuPath, 0, size))
            return f;
    return nullptr;
}

Opened *Resolve(const std::string &face, int size) {
    Opened *opened = nullptr;
    if (!face.empty()) {
        if (auto path = Resources::Find(face, {"", ".ttf", ".otf", ".ttc", ".TTF"}))
            opened = OpenFile(path->string(), 0, size);
        if (!opened) {
            static std::set<std::string> logged;
            if (logged.insert(face).second)
                Log::Error("text: font \"" + face + "\" not found, using the default");
        }
    }
    if (!opened)
        opened = OpenDefault(size);
    if (!opened) {
        static bool logged = false;
        if (!logged)
            Log::Error("text: neither Noto Sans CJK nor DejaVu Sans can be opened");
        logged = true;
    }
    return opened;
}
} // namespace

TTF_Font *Font::Get(const std::string &face, int pixelSize, FontStyle style) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool logged = false;
        if (!logged)
            Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
        logged = true;
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto &faces = Faces();
    auto it = faces.find(face);
    if (it == faces.end())
        it = faces.emplace(face, Resolve(face, pixelSize)).first;
    Opened *opened = it->second;
    if (!opened)
        return nullptr;
    if (opened->size != pixelSize) {
        if (TTF_SetFontSize(opened->font, pixelSize) != 0) {
            static bool logged = false;
            if (!logged)
                Log::Error(std::string("text: a font cannot take another size: ") + TTF_GetError());
            logged = true;
        }
        opened->size = pixelSize;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
        ttfStyle |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)
        ttfStyle |= TTF_STYLE_ITALIC;
    if (opened->style != ttfStyle) {
        TTF_SetFontStyle(opened->font, ttfStyle);
        opened->style = ttfStyle;
    }
    return opened->font;
}

void Font::CloseAll() {
    for (auto &[key, opened] : Files())
        if (opened.font)
            TTF_CloseFont(opened.font);
    Files().clear();
    Faces().clear();
}

} // namespace host
