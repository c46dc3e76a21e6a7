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

const char* const Font::kNotoPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const Font::kDejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {
// Face 2 of the collection is the Simplified Chinese cut, which the game's texts are written in.
constexpr long kNotoScIndex = 2;

// Never destroyed: open fonts stay reachable until CloseAll or the process ends, so a program that never calls
// CloseAll does not look like it leaks them.
std::map<std::tuple<std::string, int, int>, TTF_Font*>& Fonts() {
    static auto* fonts = new std::map<std::tuple<std::string, int, int>, TTF_Font*>();
    return *fonts;
}

TTF_Font* OpenDefault(int size) {
    std::error_code ec;
    if (std::filesystem::exists(Font::kNotoPath, ec))
        if (TTF_Font* f = TTF_OpenFontIndex(Font::kNotoPath, size, kNotoScIndex)) return f;
    if (std::filesystem::exists(Font::kDejaVuPath, ec))
        if (TTF_Font* f = TTF_OpenFont(Font::kDejaVuPath, size)) return f;
    return nullptr;
}
} // namespace

TTF_Font* Font::Get(const std::string& face, int pixelSize, FontStyle style) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool logged = false;
        if (!logged) Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
        logged = true;
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(face, pixelSize, static_cast<int>(style));
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (!face.empty()) {
        if (auto path = Resources::Find(face, {"", ".ttf", ".otf", ".ttc", ".TTF"}))
            font = TTF_OpenFont(path->string().c_str(), pixelSize);
        if (!font) {
            static std::set<std::string> logged;
            if (logged.insert(face).second) Log::Error("text: font \"" + face + "\" not found, using the default");
        }
    }
    if (!font) font = OpenDefault(pixelSize);
    if (!font) {
        static bool logged = false;
        if (!logged) Log::Error("text: neither Noto Sans CJK nor DejaVu Sans can be opened");
        logged = true;
        fonts[key] = nullptr;
        return nullptr;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) ttfStyle |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, ttfStyle);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[key] = font;
    return font;
}

void Font::CloseAll() {
    for (auto& [key, font] : Fonts())
        if (font) TTF_CloseFont(font);
    Fonts().clear();
}

} // namespace host
