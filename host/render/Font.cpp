#include "host/render/Font.h"

#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace host {

const char *const Font::kNotoPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char *const Font::kDejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {
// Face 2 of the collection is the Simplified Chinese cut, which the game's texts are written in.
constexpr long kNotoScIndex = 2;

// Opening the CJK collection costs milliseconds, while moving an opened font to another size or style costs
// microseconds and rasterises the same pixels; but each move empties that font's glyph cache, and a window
// whose labels and values alternate two sizes loads every glyph again for each text. So each file keeps a few
// opened fonts, each at the size and style it was last asked for: the first is opened when first asked, the
// others in quiet frames (Grow) once a frame has had to move fonts back and forth.
struct Opened {
    TTF_Font *font = nullptr;
    int size = 0;
    int style = TTF_STYLE_NORMAL;
    uint64_t used = 0; // the Get that last took it
};

struct Pool {
    std::string path;
    long index = 0;
    std::vector<Opened> fonts;
    int moves = 0; // fonts moved to another size or style since the last Grow
};

uint64_t g_gets = 0;

// Never destroyed: open fonts stay reachable until CloseAll or the process ends, so a program that never calls
// CloseAll does not look like it leaks them. Keyed by file and face index; nodes stay put, so the faces below
// point into them.
std::map<std::pair<std::string, long>, Pool> &Files() {
    static auto *files = new std::map<std::pair<std::string, long>, Pool>();
    return *files;
}

// Which opened file serves an asked face (null: no font at all can be opened).
std::map<std::string, Pool *> &Faces() {
    static auto *faces = new std::map<std::string, Pool *>();
    return *faces;
}

// A font file mapped into memory for the rest of the process. FreeType reads a glyph's outline in many small
// pieces, and read from the file each piece costs a system call: loading a glyph of the CJK collection took three
// times as long, and opening it twice as long.
struct Mapped {
    const void *data = nullptr;
    size_t size = 0;
};

const Mapped *MapFile(const std::string &path) {
    static auto *maps = new std::map<std::string, Mapped>();
    auto it = maps->find(path);
    if (it == maps->end()) {
        Mapped m;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
            void *p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                m.data = p;
                m.size = static_cast<size_t>(st.st_size);
            }
        }
        if (fd >= 0)
            close(fd);
        it = maps->emplace(path, m).first;
    }
    return it->second.data ? &it->second : nullptr;
}

TTF_Font *OpenFont(const std::string &path, long index, int size) {
    TTF_Font *font = nullptr;
    if (const Mapped *m = MapFile(path))
        if (SDL_RWops *rw = SDL_RWFromConstMem(m->data, static_cast<int>(m->size)))
            font = TTF_OpenFontIndexRW(rw, 1, size, index);
    // Not mappable: read from the file as it stands.
    if (!font)
        font = TTF_OpenFontIndex(path.c_str(), size, index);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

Pool *OpenFile(const std::string &path, long index, int size) {
    auto &files = Files();
    auto key = std::make_pair(path, index);
    if (auto it = files.find(key); it != files.end())
        return &it->second;
    TTF_Font *font = OpenFont(path, index, size);
    if (!font)
        return nullptr;
    Pool &pool = files[key];
    pool.path = path;
    pool.index = index;
    pool.fonts.push_back(Opened{font, size, TTF_STYLE_NORMAL, 0});
    return &pool;
}

Pool *OpenDefault(int size) {
    std::error_code ec;
    if (std::filesystem::exists(Font::kNotoPath, ec))
        if (Pool *f = OpenFile(Font::kNotoPath, kNotoScIndex, size))
            return f;
    if (std::filesystem::exists(Font::kDejaVuPath, ec))
        if (Pool *f = OpenFile(Font::kDejaVuPath, 0, size))
            return f;
    return nullptr;
}

Pool *Resolve(const std::string &face, int size) {
    Pool *opened = nullptr;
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
    Pool *pool = it->second;
    if (!pool)
        return nullptr;
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
        ttfStyle |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)
        ttfStyle |= TTF_STYLE_ITALIC;
    // The font at this size and style, else the one used longest ago, moved to it.
    Opened *opened = &pool->fonts.front();
    for (Opened &f : pool->fonts) {
        if (f.size == pixelSize && f.style == ttfStyle) {
            opened = &f;
            break;
        }
        if (f.used < opened->used)
            opened = &f;
    }
    opened->used = ++g_gets;
    if (opened->size != pixelSize || opened->style != ttfStyle)
        ++pool->moves;
    if (opened->size != pixelSize) {
        if (TTF_SetFontSize(opened->font, pixelSize) != 0) {
            static bool logged = false;
            if (!logged)
                Log::Error(std::string("text: a font cannot take another size: ") + TTF_GetError());
            logged = true;
        }
        opened->size = pixelSize;
    }
    if (opened->style != ttfStyle) {
        TTF_SetFontStyle(opened->font, ttfStyle);
        opened->style = ttfStyle;
    }
    return opened->font;
}

void Font::Grow() {
    for (auto &[key, pool] : Files()) {
        const bool churning = pool.moves >= MovesToGrow;
        pool.moves = 0;
        if (!churning || pool.fonts.size() >= FontsPerFile)
            continue;
        if (TTF_Font *font = OpenFont(pool.path, pool.index, pool.fonts.front().size))
            pool.fonts.push_back(Opened{font, pool.fonts.front().size, TTF_STYLE_NORMAL, 0});
        return; // one a call: each costs milliseconds
    }
}

size_t Font::OpenCount() {
    size_t n = 0;
    for (auto &[key, pool] : Files())
        n += pool.fonts.size();
    return n;
}

void Font::CloseAll() {
    for (auto &[key, pool] : Files())
        for (auto &f : pool.fonts)
            if (f.font)
                TTF_CloseFont(f.font);
    Files().clear();
    Faces().clear();
}

} // namespace host
