/*
 * Loads each picture once into a process-wide cache and makes its texture on first draw or ahead
 * of time. Reading ahead is a pipeline that PrefetchStep moves on a slice per call: template and
 * armature entries yield picture paths, pictures are decoded some rows at a time, and finished
 * ones wait for UploadStep to fill their textures in bands. Get and Texture cut in on it,
 * finishing a part-done picture at once when it is wanted. The cache, queues and read set are
 * plain statics used without a lock, so calls must not overlap between threads.
 */
#include "host/render/Sprite.h"

#include "host/armature/ArmatureData.h"
#include "host/log/Log.h"
#include "host/render/CopyCache.h"
#include "host/render/Font.h"
#include "host/render/PngDecode.h"
#include "host/render/Render.h"
#include "host/render/WarmMemory.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>

namespace host {
namespace {
// Owns the sprites: pointers from Get and FromBytes last until ClearCache. Paths that were not
// found are kept too, so their file is looked for once.
std::map<std::string, std::unique_ptr<Sprite>> &Cache() {
    static std::map<std::string, std::unique_ptr<Sprite>> cache;
    return cache;
}

// Takes over s and frees it even when the conversion fails, which then gives null.
SDL_Surface *ToArgb(SDL_Surface *s) {
    if (!s)
        return nullptr;
    SDL_Surface *out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return out;
}

// Pictures being read ahead, the nearest wanted first and then oldest first; the front one may be part decoded.
struct Queued {
    std::string path;
    std::filesystem::path file;
    // Set once decoding has begun; only the front entry gets one, so one half-decoded picture is
    // held at a time.
    std::unique_ptr<PngDecoder> decoder;
    Sprite::Wanted when = Sprite::Wanted::Later;
};
std::deque<Queued> &Queue() {
    static std::deque<Queued> queue;
    return queue;
}

// Templates and armatures (named after this) whose pictures are wanted ahead, read one a step before their
// pictures are queued.
constexpr const char *ArmatureEntry = "armature:";
struct TemplateEntry {
    std::string path;
    Sprite::Wanted when = Sprite::Wanted::Later;
};
std::deque<TemplateEntry> &TemplateQueue() {
    static std::deque<TemplateEntry> templates;
    return templates;
}

// Queues an entry after those wanted as near or nearer, or moves one queued for later up to where it is now
// wanted; entries from firstFree on may move (the one before it is part read). False when it was queued already.
template <class Entry, class Same> bool Enqueue(std::deque<Entry> &queue, Entry entry, size_t firstFree, Same same) {
    // Falling urgency, first come first served within one: with urgencies 2, 1, 0 queued, a new 1
    // goes in at index 2.
    auto place = [&] {
        size_t at = std::min(firstFree, queue.size());
        while (at < queue.size() && queue[at].when >= entry.when)
            ++at;
        return queue.begin() + static_cast<std::ptrdiff_t>(at);
    };
    for (size_t k = 0; k < queue.size(); ++k) {
        if (!same(queue[k]))
            continue;
        if (queue[k].when < entry.when && k >= firstFree) {
            // The queued entry moves, not the new one, as it already holds its file; only its
            // urgency is raised.
            const Sprite::Wanted when = entry.when;
            entry = std::move(queue[k]);
            entry.when = when;
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(k));
            queue.insert(place(), std::move(entry));
        }
        return false;
    }
    queue.insert(place(), std::move(entry));
    return true;
}

// Keys taken off TemplateQueue so far; armature keys carry the prefix, so an armature and a
// template may share a path.
std::set<std::string> &TemplatesRead() {
    static std::set<std::string> read;
    return read;
}

// Textures of pictures read ahead, being filled a band a frame; the front one may be part filled.
struct Upload {
    std::string path;
    SDL_Texture *texture = nullptr;
    int rows = 0; // filled so far
};
std::deque<Upload> &Uploads() {
    static std::deque<Upload> uploads;
    return uploads;
}

// Works on a copy the caller must free; null when the conversion fails.
SDL_Surface *Greyed(SDL_Surface *src) {
    SDL_Surface *g = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!g)
        return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(g->pixels) + y * g->pitch);
        for (int x = 0; x < g->w; ++x) {
            Uint32 p = row[x];
            Uint32 r = (p >> 16) & 0xff, gg = (p >> 8) & 0xff, b = p & 0xff;
            // The weights add up to 256, which the shift divides out: white stays 255, pure red
            // gives 255 * 77 >> 8 = 76.
            Uint32 l = (r * 77 + gg * 150 + b * 29) >> 8;
            row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(g);
    return g;
}
} // namespace

// Does not answer null: an unreadable picture gets a cached sprite too, drawn as a placeholder.
Sprite *Sprite::Get(const std::string &path) {
    auto &cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second.get();
    // Wanted before its turn came: what is left of it is read now.
    auto &queue = Queue();
    for (auto q = queue.begin(); q != queue.end(); ++q) {
        if (q->path != path)
            continue;
        Queued item = std::move(*q);
        queue.erase(q);
        if (!item.decoder) {
            item.decoder = std::make_unique<PngDecoder>();
            if (!item.decoder->Open(item.file))
                break;
        }
        // The full height covers whatever rows are left. If it fails, the constructor below reads
        // the file afresh.
        if (item.decoder->Step(item.decoder->Height()))
            if (SDL_Surface *decoded = item.decoder->Take())
                return Adopt(path, decoded);
        break;
    }
    auto *s = new Sprite(path);
    cache[path].reset(s);
    return s;
}

// Takes over decoded, which must not be null. The path must not be cached yet, or reset would
// delete a sprite still pointed to.
Sprite *Sprite::Adopt(const std::string &path, SDL_Surface *decoded) {
    auto *s = new Sprite(path, decoded);
    s->ReadBorder();
    Cache()[path].reset(s);
    return s;
}

void Sprite::Prefetch(const std::string &path, Wanted when) {
    if (path.empty() || Cache().count(path))
        return;
    auto &queue = Queue();
    // A front picture already begun keeps its place, so its decoder is finished before another is
    // opened.
    const size_t firstFree = !queue.empty() && queue.front().decoder ? 1 : 0;
    auto same = [&](const Queued &q) { return q.path == path; };
    // A path already queued skips the file lookup; the blank file in this entry is not stored, as
    // Enqueue then only moves the old one up.
    if (std::any_of(queue.begin(), queue.end(), same))
        Enqueue(queue, Queued{path, {}, nullptr, when}, firstFree, same);
    else if (auto file = Resources::Find(path, {".png", ".jpg", ".jpeg", ""}))
        Enqueue(queue, Queued{path, *file, nullptr, when}, firstFree, same);
}

void Sprite::PrefetchFolder(const std::string &folder) {
    // A set queues a name found under several roots once, in sorted order.
    std::set<std::string> names;
    for (const auto &root : Resources::Roots()) {
        std::error_code ec;
        for (const auto &entry : std::filesystem::directory_iterator(root / folder, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".png")
                names.insert(entry.path().stem().string());
    }
    for (const auto &name : names)
        Prefetch(folder + "/" + name);
}

namespace {
// Walks a node's template, components and children, queueing the pictures they name. The depth
// counts templates and children together, which also ends templates that include themselves.
void PrefetchNode(const nlohmann::json &node, int depth, Sprite::Wanted when) {
    if (!node.is_object() || depth > 32)
        return;
    if (auto it = node.find("template"); it != node.end() && it->is_string() && Templates::Exists(*it))
        if (auto inner = Templates::Load(*it))
            PrefetchNode(*inner, depth + 1, when);
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto &c : *it)
            if (c.is_object()) {
                if (auto sprite = c.find("sprite"); sprite != c.end() && sprite->is_string())
                    Sprite::Prefetch(*sprite, when);
                // An armature's pictures are wanted the frame it first draws.
                if (auto data = c.find("data"); c.value("type", "") == "Armature" && data != c.end() &&
                                                data->is_string() && ArmatureData::Exists(*data))
                    if (auto armature = ArmatureData::Load(*data))
                        for (const auto &image : armature->Images())
                            Sprite::Prefetch(image.path, when);
            }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto &child : *it)
            PrefetchNode(child, depth + 1, when);
}
} // namespace

void Sprite::PrefetchTemplate(const std::string &templatePath, Wanted when) {
    // Read ahead once: its pictures stay read for the process.
    if (!Templates::Exists(templatePath) || TemplatesRead().count(templatePath))
        return;
    // Entries of this queue are read whole in one step, so none is part read and even the first
    // may move.
    Enqueue(TemplateQueue(), TemplateEntry{templatePath, when}, 0,
            [&](const TemplateEntry &e) { return e.path == templatePath; });
}

void Sprite::PrefetchArmature(const std::string &dataPath, Wanted when) {
    const std::string entry = ArmatureEntry + dataPath;
    if (!ArmatureData::Exists(dataPath) || TemplatesRead().count(entry))
        return;
    Enqueue(TemplateQueue(), TemplateEntry{entry, when}, 0, [&](const TemplateEntry &e) { return e.path == entry; });
}

// Decodes up to about this many pixels a call; maxSeconds of 0 or less means no time limit. The
// clock holds back only pictures wanted Later: nearer ones go on until the pixels are spent.
void Sprite::PrefetchStep(size_t pixels, double maxSeconds) {
    const size_t budget = pixels;
    const auto started = std::chrono::steady_clock::now();
    auto overTime = [&] {
        return maxSeconds > 0 &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= maxSeconds;
    };
    // A template or an armature a step: reading one costs about as much as a slice of pictures.
    if (auto &templates = TemplateQueue(); !templates.empty()) {
        const TemplateEntry entry = std::move(templates.front());
        templates.pop_front();
        // Marked before loading, so one that fails to load is not queued again.
        TemplatesRead().insert(entry.path);
        if (entry.path.rfind(ArmatureEntry, 0) == 0) {
            if (auto armature = ArmatureData::Load(entry.path.substr(std::strlen(ArmatureEntry))))
                for (const auto &image : armature->Images())
                    Prefetch(image.path, entry.when);
        } else if (auto doc = Templates::Load(entry.path)) {
            PrefetchNode(*doc, 0, entry.when);
        }
    }
    auto &queue = Queue();
    while (!queue.empty() && pixels > 0 && (queue.front().when != Wanted::Later || !overTime())) {
        Queued &q = queue.front();
        if (Cache().count(q.path)) {
            queue.pop_front();
            continue;
        }
        if (!q.decoder) {
            q.decoder = std::make_unique<PngDecoder>();
            // Not one of ours: Get reads it the ordinary way when it is wanted.
            if (!q.decoder->Open(q.file)) {
                queue.pop_front();
                continue;
            }
        }
        PngDecoder &d = *q.decoder;
        // Under a time limit a Later picture is decoded in slices, because the clock is looked at
        // only between turns of this loop.
        const size_t slice = maxSeconds > 0 && q.when == Wanted::Later ? std::min(pixels, DecodeSlicePixels) : pixels;
        // At least one row, so a picture wider than the slice still gets on: 1000 pixels at width
        // 300 give 3 rows, at width 2000 one row.
        const int rows = static_cast<int>(std::max<size_t>(1, slice / static_cast<size_t>(d.Width())));
        if (!d.Step(rows)) {
            // Damaged: Get reads it again and says so.
            queue.pop_front();
            continue;
        }
        // Capped, as one row may cost more than is left and the unsigned count would wrap.
        pixels -= std::min(pixels, static_cast<size_t>(rows) * d.Width());
        if (d.Done()) {
            // Path and surface are taken out first, because pop_front destroys q and its decoder.
            std::string path = std::move(q.path);
            SDL_Surface *decoded = d.Take();
            queue.pop_front();
            if (!decoded)
                continue;
            Adopt(path, decoded);
            // Its texture too, a band a frame: making one copies every pixel, which the frame that first draws
            // it would pay.
            if (Render::Renderer())
                Uploads().push_back(Upload{path, nullptr, 0});
        }
    }
    // Uploads get their share of the full budget, however much decoding spent, and run even when
    // the picture queue is empty or the time is up.
    UploadStep(budget * UploadPixelsPerPixel);
}

// Fills the front texture first, so at most one is part filled. The sprite is looked up by path on
// each turn, as it may have been cleared or drawn between calls. While Warm answers false the
// upload stays in front for the next call.
void Sprite::UploadStep(size_t pixels) {
    auto &uploads = Uploads();
    SDL_Renderer *renderer = Render::Renderer();
    while (!uploads.empty() && pixels > 0) {
        Upload &u = uploads.front();
        auto it = Cache().find(u.path);
        Sprite *s = it == Cache().end() ? nullptr : it->second.get();
        // Drawn meanwhile (it made its own), gone, or not plain ARGB: nothing left to do here.
        if (!renderer || !s || s->texture_ || !s->surface_ || s->surface_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
            SDL_MUSTLOCK(s->surface_)) {
            if (u.texture)
                SDL_DestroyTexture(u.texture);
            uploads.pop_front();
            // A block warmed for it and not taken is of no use to the next.
            WarmMemory::Drop();
            continue;
        }
        SDL_Surface *src = s->surface_;
        // The software renderer clears a new texture's memory at once: the biggest get theirs warmed first.
        if (!u.texture && CopyCache::Enabled() &&
            !WarmMemory::Warm(static_cast<size_t>(src->w) * src->h * sizeof(Uint32), pixels * sizeof(Uint32)))
            return;
        if (!u.texture && !(u.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                          src->w, src->h))) {
            uploads.pop_front();
            continue;
        }
        // A picture 100 wide and 250 high, at 10000 pixels a call, goes in as bands of 100, 100
        // and 50 rows.
        const int rows = std::min(src->h - u.rows, static_cast<int>(std::max<size_t>(1, pixels / src->w)));
        SDL_Rect band{0, u.rows, src->w, rows};
        SDL_UpdateTexture(u.texture, &band, static_cast<const Uint8 *>(src->pixels) + u.rows * src->pitch, src->pitch);
        u.rows += rows;
        pixels -= std::min(pixels, static_cast<size_t>(rows) * src->w);
        if (u.rows >= src->h) {
            // The sprite gets the texture only when full, so Texture cannot return a half-filled
            // one.
            SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
            s->texture_ = u.texture;
            CopyCache::Register(u.texture, src);
            uploads.pop_front();
        }
    }
}

size_t Sprite::PrefetchQueued() {
    return Queue().size() + TemplateQueue().size();
}

bool Sprite::IsRead(const std::string &path) {
    return Cache().count(path) > 0;
}

// A name already cached gives its first picture, whatever the new bytes are. Unlike Get this
// answers null on failure and caches nothing, so a later call can try again.
Sprite *Sprite::FromBytes(const std::string &name, const std::string &bytes) {
    const std::string key = "memory:" + name;
    auto &cache = Cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second.get();
    if (bytes.empty())
        return nullptr;
    SDL_RWops *rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface *surface = rw ? ToArgb(IMG_Load_RW(rw, 1)) : nullptr;
    if (!surface) {
        Log::Info("sprite " + name + ": the bytes are no picture: " + std::string(IMG_GetError()));
        return nullptr;
    }
    auto *s = new Sprite(key, surface);
    cache[key].reset(s);
    return s;
}

Sprite::Sprite(std::string name, SDL_Surface *decoded) : path_(std::move(name)), surface_(decoded) {
    found_ = true;
    width_ = surface_->w;
    height_ = surface_->h;
}

// Drops what belongs to the renderer but keeps the decoded surfaces, so sprite pointers stay valid
// and Texture can make the textures anew.
void Sprite::ReleaseTextures() {
    for (auto &u : Uploads())
        if (u.texture)
            SDL_DestroyTexture(u.texture);
    Uploads().clear();
    WarmMemory::Drop();
    for (auto &[path, s] : Cache()) {
        // Forgotten before they are destroyed, so CopyCache is not left with a dead texture's
        // handle.
        CopyCache::Forget(s->texture_);
        CopyCache::Forget(s->grey_);
        if (s->texture_)
            SDL_DestroyTexture(s->texture_);
        if (s->grey_)
            SDL_DestroyTexture(s->grey_);
        s->texture_ = s->grey_ = nullptr;
    }
}

// Ends the sprite pointers handed out so far. Clearing TemplatesRead lets the same templates be
// read ahead again.
void Sprite::ClearCache() {
    ReleaseTextures();
    Queue().clear();
    TemplateQueue().clear();
    TemplatesRead().clear();
    Cache().clear();
}

std::vector<std::string> Sprite::MissingPaths() {
    std::vector<std::string> out;
    for (auto &[path, sprite] : Cache())
        if (!sprite->found_)
            out.push_back(path);
    std::sort(out.begin(), out.end());
    return out;
}

Sprite::Sprite(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) {
        if (auto file = Resources::Find(path_, {".png", ".jpg", ".jpeg", ""})) {
            // Our own decoder goes first; whatever it gives null for is left to SDL_image.
            surface_ = DecodePng(*file);
            if (!surface_)
                surface_ = ToArgb(IMG_Load(file->string().c_str()));
            if (!surface_)
                Log::Error("sprite " + path_ + ": cannot read " + file->string() + ": " + IMG_GetError());
        }
    }
    // The size must be set before ReadBorder, which trims to it. Without a surface it keeps its
    // initial value, used by MakePlaceholder.
    if (surface_) {
        found_ = true;
        width_ = surface_->w;
        height_ = surface_->h;
        ReadBorder();
    } else {
        Log::Error("sprite not found, drawn as a placeholder: " +
                   (path_.empty() ? std::string("(empty path)") : path_));
    }
}

void Sprite::ReadBorder() {
    auto note = Resources::LoadBytes(path_ + ".sprite", {".json"});
    if (!note)
        return;
    // With exceptions off, broken JSON gives a value that is no object, so it ends in the same
    // error as a missing border.
    auto j = nlohmann::json::parse(*note, nullptr, false);
    auto it = j.is_object() ? j.find("border") : j.end();
    bool ok = it != j.end() && it->is_array() && it->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i)
        ok = (*it)[i].is_number() && (*it)[i].get<float>() >= 0;
    if (!ok) {
        Log::Error("sprite " + path_ + ": its note " + path_ + ".sprite.json has no border [left, bottom, right, top]");
        return;
    }
    // A border wider than the picture keeps what fits.
    border_.left = std::min((*it)[0].get<float>(), static_cast<float>(width_));
    border_.bottom = std::min((*it)[1].get<float>(), static_cast<float>(height_));
    // Left and bottom are served first: at width 100, a left of 80 cuts a right of 50 down to 20.
    border_.right = std::min((*it)[2].get<float>(), width_ - border_.left);
    border_.top = std::min((*it)[3].get<float>(), height_ - border_.bottom);
}

Sprite::~Sprite() {
    CopyCache::Forget(texture_);
    CopyCache::Forget(grey_);
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (grey_)
        SDL_DestroyTexture(grey_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

SDL_Surface *Sprite::MakePlaceholder() const {
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    // Pale fill and a darker frame, so the tint shows and neighbours stay apart.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 140, 140, 140, 255));
    SDL_Rect inner{3, 3, width_ - 6, height_ - 6};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 235, 235, 235, 255));
    // The last part of the path: "ui/button" gives "button", while "ui/" leaves nothing and shows
    // "?".
    std::string name = path_.substr(path_.find_last_of('/') == std::string::npos ? 0 : path_.find_last_of('/') + 1);
    if (name.empty())
        name = "?";
    if (TTF_Font *font = Font::Get("", 14, FontStyle::Normal)) {
        if (SDL_Surface *t = TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), SDL_Color{40, 40, 40, 255},
                                                            static_cast<Uint32>(width_ - 8))) {
            SDL_Rect at{(width_ - t->w) / 2, (height_ - t->h) / 2, t->w, t->h};
            SDL_BlitSurface(t, nullptr, s, &at);
            SDL_FreeSurface(t);
        }
    }
    return s;
}

SDL_Texture *Sprite::Texture(bool grey) {
    SDL_Renderer *r = Render::Renderer();
    if (!r)
        return nullptr;
    SDL_Texture *&slot = grey ? grey_ : texture_;
    if (slot)
        return slot;
    // The placeholder becomes the surface, so plain and grey textures are both made from it.
    if (!surface_)
        surface_ = MakePlaceholder();
    if (!surface_)
        return nullptr;
    // Part filled ahead: the rest of its bands now, rather than a second texture from the start.
    if (!grey) {
        auto &uploads = Uploads();
        if (!uploads.empty() && uploads.front().path == path_ && uploads.front().texture) {
            // A budget of the whole picture covers the rows left; what remains of it goes to the
            // next upload.
            UploadStep(static_cast<size_t>(width_) * height_);
            if (texture_)
                return texture_;
        }
    }
    SDL_Surface *src = grey ? Greyed(surface_) : surface_;
    if (src) {
        slot = SDL_CreateTextureFromSurface(r, src);
        if (slot) {
            SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
            CopyCache::Register(slot, src);
        }
        // Only the grey copy is temporary; surface_ stays for making the textures again after
        // ReleaseTextures.
        if (src != surface_)
            SDL_FreeSurface(src);
    }
    return slot;
}

} // namespace host
