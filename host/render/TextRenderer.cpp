/*
 * Turns styled text into cached SDL textures, and measures it by the same layout without drawing.
 * Text over the byte cap is shortened first; then markup becomes coloured runs, runs become
 * glyphs, glyphs become wrapped lines, and Get paints the lines onto one surface. Images and sizes
 * sit in two process-wide tables, stamped with a frame counter that Trim advances, so Trim has to
 * run once a frame. The tables have no lock, so calls must not overlap between threads.
 */
#include "host/render/TextRenderer.h"

#include "host/render/CopyCache.h"
#include "host/render/Props.h"
#include "host/render/Render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace host {
namespace {

// One cached text, owning its textures and the mask surface through raw pointers that no
// destructor frees, so FreeEntry has to run before an entry is erased. The map keeps entries in
// place as it grows, so a TextImage pointer handed out holds until its entry is erased.
struct Entry {
    TextImage image;
    SDL_Surface *mask = nullptr;
    std::map<int, SDL_Texture *> blurred;
    uint64_t lastUsed = 0;
    bool empty = false;
};

// Never destroyed, like the font table: textures stay reachable until the renderer clears them.
std::unordered_map<std::string, Entry> &Cache() {
    static auto *cache = new std::unordered_map<std::string, Entry>();
    return *cache;
}
uint64_t g_frame = 0;
size_t g_rasterisedBytes = 0; // this frame's

// Measured sizes by the same key: layout groups and size fitters ask every frame, and a text's font is shared
// with every other size, so measuring again would load its glyphs again.
struct Measured {
    Vec2 size;
    uint64_t lastUsed = 0;
};
std::unordered_map<std::string, Measured> &Measures() {
    static auto *measures = new std::unordered_map<std::string, Measured>();
    return *measures;
}

// CopyCache forgets the textures while their handles are still valid, then they are destroyed. The
// reset at the end leaves no pointer to freed memory, so a second call frees nothing.
void FreeEntry(Entry &e) {
    CopyCache::Forget(e.image.color);
    CopyCache::Forget(e.image.mask);
    for (auto &[spread, t] : e.blurred)
        CopyCache::Forget(t);
    if (e.image.color)
        SDL_DestroyTexture(e.image.color);
    if (e.image.mask)
        SDL_DestroyTexture(e.image.mask);
    for (auto &[spread, t] : e.blurred)
        SDL_DestroyTexture(t);
    if (e.mask)
        SDL_FreeSurface(e.mask);
    e = Entry{};
}

std::string Key(const std::string &text, const TextStyle &s) {
    std::string k = text;
    // The separator keeps text and face apart; without it text "ab" with face "c" would read like
    // "a" with "bc". Wrap width and height limit belong to the key because they change the lines.
    k += '\x1f';
    k += s.face;
    char buf[160];
    std::snprintf(buf, sizeof buf, "|%d|%d|%.3f,%.3f,%.3f|%d|%.3f|%d|%d|%d", s.pixelSize, static_cast<int>(s.style),
                  s.color.r, s.color.g, s.color.b, static_cast<int>(s.alignment), s.lineSpacing, s.wrapWidth,
                  s.richText ? 1 : 0, s.maxHeight);
    k += buf;
    return k;
}

// One code point from UTF-8; broken bytes read as U+FFFD, one byte at a time.
uint32_t NextCodePoint(const std::string &s, size_t &i) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The first byte's low bits start the value and each later byte adds six. E4 B8 AD gives 4,
    // then 0x138, then 0x4E2D.
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            // Only the first byte is given up, so good characters after a cut-off one are still
            // read: E4 41 42 gives U+FFFD, A, B.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3f);
    }
    i += len;
    return cp;
}

// The inverse of NextCodePoint: 0x4E2D is written back as E4 B8 AD, and U+FFFD takes three bytes
// where the broken one took one.
void AppendUtf8(std::string &out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool ReadColorValue(const std::string &v, Color &out) {
    // A value ParseHex takes is settled here: without a leading # it is refused and the names are
    // not tried. The caller may use out only when the result is true.
    if (Props::ParseHex(v, out))
        return !v.empty() && v[0] == '#';
    static const std::map<std::string, Color> named = {{"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
                                                       {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                                                       {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
                                                       {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    auto it = named.find(v);
    if (it == named.end())
        return false;
    out = it->second;
    return true;
}

// run is an index into the parsed runs, where Layout finds the colour again. advance is 0 for a
// line break or a character without metrics.
struct Glyph {
    uint32_t cp;
    int run;
    int advance;
};

// What one text lays out at most: a name or a message from outside can be any length, and every byte of
// it would be laid out, measured and drawn each time it changes. The rest is cut at a character boundary.
std::string Capped(const std::string &text) {
    // Room for the ellipsis' three bytes, so the result is within the cap.
    size_t end = TextRenderer::MaxTextBytes - 3;
    // Bytes of the form 10xxxxxx continue a character, so a three-byte character at 4091 to 4093
    // is dropped whole. The text must be longer than the cap, or text[end] could lie outside it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "\u2026";
}

} // namespace

// Walks the text with a stack of colours whose bottom, base, is never popped. An opening tag
// pushes its colour and a closing tag returns to the one before; a tag left open colours the rest.
std::vector<TextRenderer::Run> TextRenderer::ParseMarkup(const std::string &text, Color base, bool richText) {
    std::vector<Run> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty())
            runs.push_back(Run{std::move(current), stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            if (text.compare(i, 7, "<color=") == 0) {
                size_t close = text.find('>', i);
                Color c;
                if (close != std::string::npos && ReadColorValue(text.substr(i + 7, close - i - 7), c)) {
                    // The text so far is flushed before the stack changes, as flush takes its
                    // colour from the top.
                    flush();
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
            } else if (text.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += 8;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

// Lists the glyphs of all runs first, so wrapping need not care where the colour changes, then
// rebuilds coloured runs for each line. With a font, even an empty text gives one empty line;
// without one there are no lines.
std::vector<TextRenderer::Line> TextRenderer::Layout(const std::string &text, const TextStyle &style) {
    if (text.size() > MaxTextBytes)
        return Layout(Capped(text), style);
    std::vector<Line> lines;
    TTF_Font *font = Font::Get(style.face, style.pixelSize, style.style);
    if (!font)
        return lines;
    auto runs = ParseMarkup(text, style.color, style.richText);
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string &s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            uint32_t cp = NextCodePoint(s, i);
            if (cp == '\r')
                continue;
            int adv = 0;
            if (cp != '\n' && TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0)
                adv = 0;
            glyphs.push_back(Glyph{cp, static_cast<int>(r), adv});
        }
    }
    auto emit = [&](size_t from, size_t to) {
        Line line;
        // Spaces at a wrapped line's end do not count.
        while (to > from && glyphs[to - 1].cp == ' ')
            --to;
        for (size_t k = from; k < to; ++k) {
            const Glyph &g = glyphs[k];
            if (line.runs.empty() || !(line.runs.back().color == runs[g.run].color))
                line.runs.push_back(Run{"", runs[g.run].color});
            AppendUtf8(line.runs.back().text, g.cp);
        }
        for (auto &run : line.runs) {
            int w = 0;
            // The run is measured as a whole string; the advances only decide where to break, and
            // their sum may differ from this width.
            TTF_SizeUTF8(font, run.text.c_str(), &w, nullptr);
            line.width += w;
        }
        lines.push_back(std::move(line));
    };
    // start is the line's first glyph, lastBreak the latest place it may end, width the advances
    // so far. With wrapWidth 50 and each advance 10, "ab cdef" would reach 60 at e, so "ab" is
    // emitted and c and d carry over with width 20.
    size_t start = 0, lastBreak = 0;
    int width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph &g = glyphs[i];
        if (g.cp == '\n') {
            emit(start, i);
            start = i + 1;
            lastBreak = start;
            width = 0;
            continue;
        }
        if (i > start && (glyphs[i - 1].cp == ' ' || IsCjk(g.cp) || IsCjk(glyphs[i - 1].cp)))
            lastBreak = i;
        // A space never forces a wrap, since emit trims it at a line's end. i > start lets a glyph
        // wider than the limit stand on its own line instead of emitting an empty one.
        if (style.wrapWidth > 0 && i > start && width + g.advance > style.wrapWidth && g.cp != ' ') {
            size_t at = lastBreak > start ? lastBreak : i;
            emit(start, at);
            start = at;
            while (start < glyphs.size() && glyphs[start].cp == ' ')
                ++start;
            lastBreak = start;
            width = 0;
            for (size_t k = start; k < i; ++k)
                width += glyphs[k].advance;
        }
        width += g.advance;
    }
    emit(start, glyphs.size());
    return lines;
}

namespace {
// Keeps the lines that fit whole into the style's height.
void Truncate(std::vector<TextRenderer::Line> &lines, TTF_Font *font, const TextStyle &style) {
    if (style.maxHeight <= 0 || lines.empty())
        return;
    int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    // The first line needs the font height, each further one only skip. With height 30, skip 36
    // and maxHeight 100 that is 1 + 70 / 36 = 2 lines. The max avoids dividing by zero at line
    // spacing 0.
    int fit =
        style.maxHeight < TTF_FontHeight(font) ? 0 : 1 + (style.maxHeight - TTF_FontHeight(font)) / std::max(1, skip);
    if (static_cast<int>(lines.size()) > fit)
        lines.resize(static_cast<size_t>(fit));
}
} // namespace

Vec2 TextRenderer::Measure(const std::string &text, const TextStyle &style) {
    if (text.size() > MaxTextBytes)
        return Measure(Capped(text), style);
    if (text.empty())
        return {};
    auto &measures = Measures();
    std::string key = Key(text, style);
    if (auto it = measures.find(key); it != measures.end()) {
        it->second.lastUsed = g_frame;
        return it->second.size;
    }
    TTF_Font *font = Font::Get(style.face, style.pixelSize, style.style);
    if (!font)
        return {};
    auto lines = Layout(text, style);
    Truncate(lines, font, style);
    int w = 0;
    for (auto &l : lines)
        w = std::max(w, l.width);
    int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    // Three lines with height 30 and skip 36 give 30 + 2 * 36 = 102. Get sizes its surface by the
    // same sum; change both together, or measured rects no longer match the images.
    int h = lines.empty() ? 0 : TTF_FontHeight(font) + skip * static_cast<int>(lines.size() - 1);
    const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    // Without a renderer nothing trims: a program that only measures keeps a bounded table all the same.
    if (measures.size() >= 16384)
        measures.clear();
    measures[std::move(key)] = Measured{size, g_frame};
    return size;
}

const TextImage *TextRenderer::Made(const std::string &text, const TextStyle &style) {
    if (text.size() > MaxTextBytes)
        return Made(Capped(text), style);
    if (text.empty() || !Render::Renderer())
        return nullptr;
    auto &cache = Cache();
    // Uses find, not [], because a blank entry left here would make Get hand out an image without
    // textures.
    auto it = cache.find(Key(text, style));
    if (it == cache.end() || it->second.empty)
        return nullptr;
    it->second.lastUsed = g_frame;
    return &it->second.image;
}

bool TextRenderer::CanRasterise(const std::string &text) {
    // This only asks; Get adds the bytes and does not check the share itself. With 20 bytes made
    // this frame, 12 more still pass and 13 do not.
    return g_rasterisedBytes + std::min(text.size(), MaxTextBytes) <= FrameRasterBytes;
}

const TextImage *TextRenderer::Get(const std::string &text, const TextStyle &style) {
    SDL_Renderer *renderer = Render::Renderer();
    if (text.empty() || !renderer)
        return nullptr;
    if (text.size() > MaxTextBytes)
        return Get(Capped(text), style);
    auto &cache = Cache();
    std::string key = Key(text, style);
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = g_frame;
        return it->second.empty ? nullptr : &it->second.image;
    }
    // Stored as empty before the work starts, so whichever step fails below, the next call returns
    // null from the table instead of trying again each frame.
    Entry &e = cache[key];
    e.lastUsed = g_frame;
    e.empty = true;
    g_rasterisedBytes += text.size();
    TTF_Font *font = Font::Get(style.face, style.pixelSize, style.style);
    if (!font)
        return nullptr;
    auto lines = Layout(text, style);
    Truncate(lines, font, style);
    int w = 0;
    for (auto &l : lines)
        w = std::max(w, l.width);
    int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    int h = lines.empty() ? 0 : TTF_FontHeight(font) + skip * static_cast<int>(lines.size() - 1);
    if (w <= 0 || h <= 0)
        return nullptr;
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    bool center = style.alignment == TextAnchor::UpperCenter || style.alignment == TextAnchor::MiddleCenter ||
                  style.alignment == TextAnchor::LowerCenter;
    bool right = style.alignment == TextAnchor::UpperRight || style.alignment == TextAnchor::MiddleRight ||
                 style.alignment == TextAnchor::LowerRight;
    int y = 0;
    for (auto &line : lines) {
        // In a surface 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        int x = center ? (w - line.width) / 2 : right ? w - line.width : 0;
        for (auto &run : line.runs) {
            auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            SDL_Color c{ch(run.color.r), ch(run.color.g), ch(run.color.b), 255};
            SDL_Surface *rs = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
            if (!rs)
                continue;
            SDL_Surface *argb = SDL_ConvertSurfaceFormat(rs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rs);
            if (!argb)
                continue;
            // The glyphs are rendered opaque and the run's alpha is multiplied in here: coverage
            // 255 at alpha 0.5 becomes 127.
            if (run.color.a < 1.0f) {
                SDL_LockSurface(argb);
                for (int yy = 0; yy < argb->h; ++yy) {
                    auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(argb->pixels) + yy * argb->pitch);
                    for (int xx = 0; xx < argb->w; ++xx) {
                        Uint32 a = static_cast<Uint32>(((row[xx] >> 24) & 0xff) * std::clamp(run.color.a, 0.0f, 1.0f));
                        row[xx] = (row[xx] & 0x00ffffffu) | (a << 24);
                    }
                }
                SDL_UnlockSurface(argb);
            }
            // Copies colour and alpha as they are. Blending onto the clear surface would scale the
            // edge colours by their alpha, and drawing the texture would do so a second time,
            // leaving dark edges.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, y, argb->w, argb->h};
            SDL_BlitSurface(argb, nullptr, surface, &at);
            x += argb->w;
            SDL_FreeSurface(argb);
        }
        y += skip;
    }
    SDL_Surface *mask = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (mask) {
        SDL_LockSurface(mask);
        for (int yy = 0; yy < mask->h; ++yy) {
            auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(mask->pixels) + yy * mask->pitch);
            for (int xx = 0; xx < mask->w; ++xx)
                row[xx] |= 0x00ffffffu;
        }
        SDL_UnlockSurface(mask);
    }
    e.image.color = SDL_CreateTextureFromSurface(renderer, surface);
    e.image.mask = mask ? SDL_CreateTextureFromSurface(renderer, mask) : nullptr;
    for (SDL_Texture *t : {e.image.color, e.image.mask})
        if (t)
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    CopyCache::Register(e.image.color, surface);
    CopyCache::Register(e.image.mask, mask);
    e.image.width = w;
    e.image.height = h;
    e.image.lines = static_cast<int>(lines.size());
    e.mask = mask;
    SDL_FreeSurface(surface);
    // Only the colour texture decides: an image whose mask failed is still handed out, with mask
    // null.
    e.empty = e.image.color == nullptr;
    return e.empty ? nullptr : &e.image;
}

SDL_Texture *TextRenderer::Blurred(const std::string &text, const TextStyle &style, int spread) {
    if (text.size() > MaxTextBytes)
        return Blurred(Capped(text), style, spread);
    // Get makes the entry if needed and marks it used, so the lookup below finds a filled one.
    if (!Get(text, style))
        return nullptr;
    Entry &e = Cache()[Key(text, style)];
    spread = std::clamp(spread, 1, 64);
    if (auto it = e.blurred.find(spread); it != e.blurred.end())
        return it->second;
    if (!e.mask)
        return nullptr;
    // A mask of 40 by 20 with spread 8 becomes 56 by 36, the text shifted by 8 both ways to leave
    // room for the blur.
    int w = e.mask->w + 2 * spread, h = e.mask->h + 2 * spread;
    std::vector<float> a(static_cast<size_t>(w) * h, 0), tmp(a.size(), 0);
    SDL_LockSurface(e.mask);
    for (int y = 0; y < e.mask->h; ++y) {
        auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(e.mask->pixels) + y * e.mask->pitch);
        for (int x = 0; x < e.mask->w; ++x)
            a[(y + spread) * w + x + spread] = ((row[x] >> 24) & 0xff) / 255.0f;
    }
    SDL_UnlockSurface(e.mask);
    // Two box passes each way come close to a gaussian of that spread.
    int r = std::max(1, spread / 2);
    // Spread 8 gives r = 4: one pass reaches 4 pixels and two reach 8, just the margin. Rows go
    // from a to tmp and columns back to a, so a holds the result after either pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0;
            for (int x = -r; x <= r; ++x)
                sum += x >= 0 && x < w ? a[y * w + x] : 0;
            // sum holds the window around x and is slid along, so the cost does not grow with r.
            // From x = 0 to 1 with r = 4, pixel 5 enters and -4 is skipped. Dividing by the full
            // window counts outside pixels as clear.
            for (int x = 0; x < w; ++x) {
                tmp[y * w + x] = sum / (2 * r + 1);
                int add = x + r + 1, sub = x - r;
                if (add < w)
                    sum += a[y * w + add];
                if (sub >= 0)
                    sum -= a[y * w + sub];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int y = -r; y <= r; ++y)
                sum += y >= 0 && y < h ? tmp[y * w + x] : 0;
            for (int y = 0; y < h; ++y) {
                a[y * w + x] = sum / (2 * r + 1);
                int add = y + r + 1, sub = y - r;
                if (add < h)
                    sum += tmp[add * w + x];
                if (sub >= 0)
                    sum -= tmp[sub * w + x];
            }
        }
    }
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            auto v = static_cast<Uint32>(std::lround(std::clamp(a[y * w + x], 0.0f, 1.0f) * 255));
            row[x] = (v << 24) | 0x00ffffffu;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture *t = SDL_CreateTextureFromSurface(Render::Renderer(), s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        CopyCache::Register(t, s);
    }
    SDL_FreeSurface(s);
    // A null is stored too, so a texture that could not be made is not tried again.
    e.blurred[spread] = t;
    return t;
}

// Has to run while the renderer still exists, as SDL destroys a renderer's textures with it and
// FreeEntry would then destroy them twice. Measured sizes stay, since they hold no textures.
void TextRenderer::ReleaseTextures() {
    for (auto &[k, e] : Cache())
        FreeEntry(e);
    Cache().clear();
}

// Below 2048 sizes or 512 images nothing is dropped. From there on, at frame 500 an entry last
// used in 380 stays and one from 379 goes, so a caller should ask Get or Made again rather than
// keep an image pointer.
void TextRenderer::Trim() {
    ++g_frame;
    g_rasterisedBytes = 0;
    auto &measures = Measures();
    if (measures.size() >= 2048)
        std::erase_if(measures, [](const auto &m) { return g_frame - m.second.lastUsed > 120; });
    auto &cache = Cache();
    if (cache.size() < 512)
        return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (g_frame - it->second.lastUsed > 120) {
            FreeEntry(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextRenderer::CacheSize() {
    return Cache().size();
}

} // namespace host
