#include "host/render/DrawList.h"

#include "host/render/CopyCache.h"
#include "host/render/SoftBlend.h"
#include "host/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
} // namespace

SpriteQuad SpriteQuad::For(Sprite *sprite, const Transform::Affine &matrix, Vec2 pivot) {
    SpriteQuad q;
    q.sprite = sprite;
    q.matrix = matrix;
    Vec2 size = sprite ? sprite->Size() : Vec2{1, 1};
    q.rect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return q;
}

void DrawList::SetSpace(const Transform::Affine &toPixels, bool canvas) {
    space_ = toPixels;
    canvas_ = canvas;
}

SDL_FPoint DrawList::ToPixels(Vec2 p) const {
    return SDL_FPoint{space_.a * p.x + space_.c * p.y + space_.tx, space_.b * p.x + space_.d * p.y + space_.ty};
}

void DrawList::Push(SDL_Texture *texture, uint32_t first, SortKey key, bool quad) {
    uint32_t count = static_cast<uint32_t>(vertices_.size()) - first;
    SortKey k = forced_ ? *forced_ : key;
    if (band_)
        k.band = band_;
    items_.push_back(Item{texture, first, count, clipStack_.empty() ? -1 : clipStack_.back(), quad, k,
                          static_cast<uint32_t>(items_.size())});
}

void DrawList::Add(const SpriteQuad &q) {
    if (ClippedAway())
        return;
    SDL_Texture *tex = q.sprite ? q.sprite->Texture(q.grey) : nullptr;
    Rect r = q.rect;
    Vec2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = q.matrix.Apply(Vec3(local[i])).XY();
    Rect uv = q.uv;
    if (q.flipX)
        uv = Rect{uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (q.flipY)
        uv = Rect{uv.x, uv.y + uv.height, uv.width, -uv.height};
    Color tint = q.tint;
    if (q.grey) {
        // The grey look covers the tint too, as the game's grey material does.
        float l = tint.r * 0.299f + tint.g * 0.587f + tint.b * 0.114f;
        tint = Color{l, l, l, tint.a};
    }
    AddTexture(tex, corners, uv, tint, q.key);
}

void DrawList::AddTexture(SDL_Texture *texture, const Vec2 corners[4], Rect uv, Color color, SortKey key) {
    if (ClippedAway())
        return;
    color.a *= Alpha();
    if (color.a <= 0.0f)
        return;
    SDL_Color c = ToSdl(color);
    // Image v runs down from the top, corners run up from the bottom.
    SDL_FPoint tc[4] = {
        {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    uint32_t first = static_cast<uint32_t>(vertices_.size());
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        vertices_.push_back(SDL_Vertex{ToPixels(corners[i]), c, tc[i]});
    Push(texture, first, key, true);
}

void DrawList::AddFan(SDL_Texture *texture, const std::vector<Vec2> &corners, const std::vector<Vec2> &uvs, Color color,
                      SortKey key) {
    if (ClippedAway() || corners.size() < 3 || uvs.size() != corners.size())
        return;
    color.a *= Alpha();
    if (color.a <= 0.0f)
        return;
    SDL_Color c = ToSdl(color);
    uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        for (size_t k : {size_t{0}, i, i + 1})
            vertices_.push_back(SDL_Vertex{ToPixels(corners[k]), c, SDL_FPoint{uvs[k].x, uvs[k].y}});
    }
    Push(texture, first, key);
}

void DrawList::PushClip(const Vec2 corners[4]) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint p = ToPixels(corners[i]);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::lround(x1)) - r.x);
    r.h = std::max(0, static_cast<int>(std::lround(y1)) - r.y);
    if (!clipStack_.empty()) {
        SDL_Rect outer = clips_[clipStack_.back()], both{};
        if (!SDL_IntersectRect(&outer, &r, &both))
            both = SDL_Rect{r.x, r.y, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::PopClip() {
    if (!clipStack_.empty())
        clipStack_.pop_back();
}

bool DrawList::ClippedAway() const {
    if (clipStack_.empty())
        return false;
    const SDL_Rect &r = clips_[clipStack_.back()];
    return r.w <= 0 || r.h <= 0;
}

void DrawList::PushAlpha(float alpha) {
    alphas_.push_back(Alpha() * std::clamp(alpha, 0.0f, 1.0f));
}

void DrawList::PopAlpha() {
    if (!alphas_.empty())
        alphas_.pop_back();
}

void DrawList::SortByKey() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item &a, const Item &b) {
        if (a.key.layer != b.key.layer)
            return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order)
            return a.key.order < b.key.order;
        if (a.key.queue != b.key.queue)
            return a.key.queue < b.key.queue;
        if (a.key.band.has_value() != b.key.band.has_value())
            return !a.key.band.has_value();
        if (a.key.band && b.key.band) {
            if (a.key.band->layer != b.key.band->layer)
                return a.key.band->layer < b.key.band->layer;
            if (a.key.band->depth != b.key.band->depth)
                return a.key.band->depth < b.key.band->depth;
        }
        if (a.key.z != b.key.z)
            return a.key.z > b.key.z;
        return a.seq < b.seq;
    });
}

bool DrawList::UprightCell(const Item &it, SDL_Rect &cell, bool &empty) const {
    if (!it.quad || it.count != 6)
        return false;
    const SDL_Vertex *v = &vertices_[it.first];
    // v: bottom-left, bottom-right, top-right, bottom-left, top-right, top-left of the quad's own corners.
    const SDL_Vertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    constexpr float eps = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < eps; };
    bool upright = same(bl.position.y, br.position.y) && same(br.position.x, tr.position.x) &&
                   same(tl.position.x, bl.position.x) && same(tl.position.y, tr.position.y);
    if (!upright)
        return false;
    float x0 = std::min(bl.position.x, br.position.x), x1 = std::max(bl.position.x, br.position.x);
    float y0 = std::min(bl.position.y, tl.position.y), y1 = std::max(bl.position.y, tl.position.y);
    empty = x1 - x0 < 0.01f || y1 - y0 < 0.01f;
    // Whole pixels from rounded edges, so two quads that meet share their edge: rounding the size on its own
    // would leave a pixel's gap between tiles.
    const int cx0 = static_cast<int>(std::lround(x0)), cy0 = static_cast<int>(std::lround(y0));
    cell = SDL_Rect{cx0, cy0, static_cast<int>(std::lround(x1)) - cx0, static_cast<int>(std::lround(y1)) - cy0};
    return true;
}

void DrawList::SourcePart(const Item &it, SDL_Rect &src, int &flip) const {
    const SDL_Vertex *v = &vertices_[it.first];
    const SDL_Vertex &bl = v[0], &br = v[1], &tl = v[5];
    int tw = 0, th = 0;
    SDL_QueryTexture(it.texture, nullptr, nullptr, &tw, &th);
    float uLeft = bl.position.x <= br.position.x ? bl.tex_coord.x : br.tex_coord.x;
    float uRight = bl.position.x <= br.position.x ? br.tex_coord.x : bl.tex_coord.x;
    float vTop = tl.position.y <= bl.position.y ? tl.tex_coord.y : bl.tex_coord.y;
    float vBottom = tl.position.y <= bl.position.y ? bl.tex_coord.y : tl.tex_coord.y;
    flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
    src = SDL_Rect{static_cast<int>(std::lround(std::min(uLeft, uRight) * tw)),
                   static_cast<int>(std::lround(std::min(vTop, vBottom) * th)),
                   static_cast<int>(std::lround(std::abs(uRight - uLeft) * tw)),
                   static_cast<int>(std::lround(std::abs(vBottom - vTop) * th))};
}

// An upright quad goes as a plain copy: the software renderer blits those many times faster than it fills
// triangles. Answers false for turned quads, which go as triangles. Headless, the parts that opaque draws after
// it paint over are left out.
bool DrawList::CopyUpright(SDL_Renderer *renderer, size_t index) {
    const Item &it = items_[index];
    SDL_Rect cell{};
    bool empty = false;
    if (!UprightCell(it, cell, empty))
        return false;
    if (empty)
        return true;
    const SDL_Vertex &bl = vertices_[it.first];
    SDL_FRect dst{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.w),
                  static_cast<float>(cell.h)};
    // Nothing of it shows: nothing to do.
    if (!Visible(cell, it.clip))
        return true;
    // What of a rect within the item's clip no later opaque draw hides, into parts_.
    auto shownOf = [&](SDL_Rect r) {
        SDL_Rect area = ClipArea(it.clip), within{};
        parts_.clear();
        if (SDL_IntersectRect(&area, &r, &within))
            Shown(within, index + 1);
    };
    SDL_Color c = bl.color;
    if (!it.texture) {
        if (target_) {
            SDL_Rect rect{cell.x, cell.y, std::max(cell.w, 1), std::max(cell.h, 1)};
            shownOf(rect);
            if (!parts_.empty())
                Direct();
            for (const SDL_Rect &part : parts_)
                SoftBlend::Fill(target_, part, rect, c);
            return true;
        }
        if (c.a < 255 && cell.w > 0 && cell.h > 0) {
            if (auto *flat = CopyCache::Find(renderer, nullptr, SDL_Rect{}, cell.w, cell.h, 0, c, true)) {
                Drawn();
                SDL_RenderCopy(renderer, flat->texture, nullptr, &cell);
                return true;
            }
        }
        Drawn();
        // An opaque fill needs no blending: the renderer then fills whole rows at once.
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dst);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    SDL_Rect src{};
    int flip = 0;
    SourcePart(it, src, flip);
    if (src.w <= 0 || src.h <= 0)
        return true;
    bool plain = flip == 0 && src.w == cell.w && src.h == cell.h && (c.r & c.g & c.b & c.a) == 255;
    if (plain && target_) {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        if (SDL_Surface *pixels = CopyCache::Pixels(it.texture);
            pixels && SDL_GetTextureBlendMode(it.texture, &blend) == 0 && blend == SDL_BLENDMODE_BLEND) {
            shownOf(cell);
            if (!parts_.empty())
                Direct();
            // A picture with no see-through pixel lays over the frame as it is: whole rows copied.
            const bool opaque = CopyCache::Opaque(it.texture);
            for (const SDL_Rect &part : parts_)
                SoftBlend::Copy(target_, part, pixels, src, cell.x, cell.y, opaque);
            return true;
        }
    } else if (!plain) {
        // Scaling, tinting and flipping are the software renderer's slow paths; a ready copy blits plainly.
        if (auto *ready = CopyCache::Find(renderer, it.texture, src, cell.w, cell.h, flip, c, !target_)) {
            if (target_) {
                shownOf(cell);
                if (!parts_.empty())
                    Direct();
                for (const SDL_Rect &part : parts_)
                    SoftBlend::Copy(target_, part, ready->pixels, SDL_Rect{0, 0, ready->pixels->w, ready->pixels->h},
                                    cell.x, cell.y, ready->opaque);
            } else {
                SDL_RenderCopy(renderer, ready->texture, nullptr, &cell);
            }
            return true;
        }
    }
    if (target_) {
        // Wholly hidden under later opaque draws (the renderer's rounding given a pixel or two): left out.
        shownOf(SDL_Rect{cell.x - 2, cell.y - 2, cell.w + 4, cell.h + 4});
        if (parts_.empty())
            return true;
    }
    // A sprite scaled, faded or tinted anew each frame (a window popping in, a logo fading) has no ready copy:
    // our own copy makes what the renderer's scaler would, without its per-pixel blitter.
    if (target_ && flip == 0) {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        if (SDL_Surface *pixels = CopyCache::Pixels(it.texture);
            pixels && SDL_GetTextureBlendMode(it.texture, &blend) == 0) {
            Direct();
            if (SoftBlend::Stretch(target_, ClipArea(it.clip), pixels, src, cell, c, blend))
                return true;
        }
    }
    // Flipped, or scaled past the frame's edge (where the renderer scales through a scratch picture): what its
    // ready copy would lay there, drawn straight.
    if (target_ && CopyCache::Pixels(it.texture)) {
        Direct();
        bool drawn = true;
        for (const SDL_Rect &part : parts_)
            drawn = drawn && CopyCache::Blit(target_, part, it.texture, src, cell.w, cell.h, flip, c, cell.x, cell.y);
        if (drawn)
            return true;
    }
    Drawn();
    SDL_SetTextureColorMod(it.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(it.texture, c.a);
    // The plain copy has the software renderer's fast blitters; the flipping one copies through a scratch surface.
    if (flip == 0)
        SDL_RenderCopyF(renderer, it.texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer, it.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(it.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(it.texture, 255);
    return true;
}

bool DrawList::CopyTurned(size_t index) {
    const Item &it = items_[index];
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Surface *pixels = CopyCache::Pixels(it.texture);
    if (!pixels || it.count != 6 || SDL_GetTextureBlendMode(it.texture, &blend) != 0)
        return false;
    const SDL_Vertex *v = &vertices_[it.first];
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int k = 0; k < 6; ++k) {
        x0 = std::min(x0, v[k].position.x), y0 = std::min(y0, v[k].position.y);
        x1 = std::max(x1, v[k].position.x), y1 = std::max(y1, v[k].position.y);
    }
    // Left out where later opaque draws hide it.
    ShownOfBox(x0, y0, x1, y1, it.clip, index + 1);
    if (parts_.empty())
        return true;
    // The parts are cut from one another, so each pixel is blended once. The first answers for them all.
    bool first = true;
    for (const SDL_Rect &part : parts_) {
        if (first)
            Direct();
        if (!SoftBlend::Turned(target_, part, pixels, v, blend))
            return false;
        first = false;
    }
    return true;
}

namespace {
bool Contains(const SDL_Rect &outer, const SDL_Rect &inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}
} // namespace

bool DrawList::Covers(const Item &it) const {
    // Only where we know what the copy leaves: the software renderer's frame, pixel for pixel.
    if (!target_)
        return false;
    SDL_Rect cell{};
    bool empty = false;
    if (!UprightCell(it, cell, empty) || empty || vertices_[it.first].color.a != 255)
        return false;
    if (!Contains(cell, view_) || (it.clip >= 0 && !Contains(clips_[it.clip], view_)))
        return false;
    if (!it.texture)
        return true;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (!CopyCache::Opaque(it.texture) || SDL_GetTextureBlendMode(it.texture, &blend) != 0 ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE))
        return false;
    // Some of the picture must show: a part of no width draws nothing.
    int tw = 0, th = 0;
    SDL_QueryTexture(it.texture, nullptr, nullptr, &tw, &th);
    const SDL_Vertex *v = &vertices_[it.first];
    return std::lround(std::abs(v[1].tex_coord.x - v[0].tex_coord.x) * tw) > 0 &&
           std::lround(std::abs(v[5].tex_coord.y - v[0].tex_coord.y) * th) > 0;
}

void DrawList::SetView(SDL_Renderer *renderer) {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0)
        outW = outH = 1 << 20;
    view_ = SDL_Rect{0, 0, outW, outH};
    if (target_)
        view_ = SDL_Rect{0, 0, std::min(outW, target_->w), std::min(outH, target_->h)};
}

size_t DrawList::FirstShown() const {
    for (size_t k = items_.size(); k-- > 0;)
        if (Covers(items_[k]))
            return k;
    return 0;
}

bool DrawList::CoversFrame(SDL_Renderer *renderer) {
    SetView(renderer);
    return !items_.empty() && Covers(items_[FirstShown()]);
}

SDL_Rect DrawList::ClipArea(int clip) const {
    SDL_Rect area = view_;
    if (clip >= 0 && !SDL_IntersectRect(&view_, &clips_[clip], &area))
        area = SDL_Rect{0, 0, 0, 0};
    return area;
}

void DrawList::Direct() {
    drew_ = true;
    // The renderer may still hold queued draws for the frame; ours go after them.
    if (rendererPending_)
        SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

bool DrawList::Visible(const SDL_Rect &r, int clip) const {
    // A pixel of slack on each side: the renderer's own rounding never loses an edge.
    SDL_Rect area{r.x - 1, r.y - 1, std::max(r.w, 1) + 2, std::max(r.h, 1) + 2};
    if (!SDL_HasIntersection(&area, &view_))
        return false;
    return clip < 0 || SDL_HasIntersection(&area, &clips_[clip]);
}

namespace {
// Few enough that cutting an item down stays cheap beside drawing it.
constexpr size_t MaxParts = 16;
// Opaque draws smaller than this hide too little to be worth looking for what lies under them.
constexpr int MinCoverPixels = 32 * 32;

// a less b, appended to out: the bands above and below b, then the pieces left and right of it.
void Subtract(const SDL_Rect &a, const SDL_Rect &b, std::vector<SDL_Rect> &out) {
    SDL_Rect i{};
    if (!SDL_IntersectRect(&a, &b, &i)) {
        out.push_back(a);
        return;
    }
    if (i.y > a.y)
        out.push_back(SDL_Rect{a.x, a.y, a.w, i.y - a.y});
    if (i.y + i.h < a.y + a.h)
        out.push_back(SDL_Rect{a.x, i.y + i.h, a.w, a.y + a.h - (i.y + i.h)});
    if (i.x > a.x)
        out.push_back(SDL_Rect{a.x, i.y, i.x - a.x, i.h});
    if (i.x + i.w < a.x + a.w)
        out.push_back(SDL_Rect{i.x + i.w, i.y, a.x + a.w - (i.x + i.w), i.h});
}
} // namespace

SDL_Rect DrawList::PaintsOver(const Item &it) const {
    SDL_Rect cell{};
    bool empty = false;
    if (!target_ || !UprightCell(it, cell, empty) || empty)
        return SDL_Rect{};
    const SDL_Color c = vertices_[it.first].color;
    SDL_Rect painted = cell;
    if (!it.texture) {
        // The flat rectangle's fill, opaque: a copy of its colour.
        if (c.a != 255)
            return SDL_Rect{};
        painted = SDL_Rect{cell.x, cell.y, std::max(cell.w, 1), std::max(cell.h, 1)};
    } else {
        // The plain copy of a picture with no see-through pixel, or a ready copy with none (a stretched panel's
        // middle), the whole part inside the picture.
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Surface *pixels = CopyCache::Pixels(it.texture);
        if (c.a != 255 || !pixels || SDL_GetTextureBlendMode(it.texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
            return SDL_Rect{};
        SDL_Rect src{};
        int flip = 0;
        SourcePart(it, src, flip);
        if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > pixels->w ||
            src.y + src.h > pixels->h)
            return SDL_Rect{};
        const bool plain = flip == 0 && src.w == cell.w && src.h == cell.h && (c.r & c.g & c.b) == 255;
        if (plain && !CopyCache::Opaque(it.texture))
            return SDL_Rect{};
        // The flush copies the ready copy made already (none is dropped before the frame ends), as it stands.
        if (!plain) {
            const CopyCache::Ready *ready = CopyCache::Made(it.texture, src, cell.w, cell.h, flip, c);
            if (!ready || !ready->opaque)
                return SDL_Rect{};
        }
    }
    SDL_Rect area = ClipArea(it.clip), shown{};
    if (!SDL_IntersectRect(&area, &painted, &shown))
        return SDL_Rect{};
    return shown;
}

void DrawList::FindCovers(size_t from) {
    covers_.clear();
    if (!target_)
        return;
    for (size_t k = from; k < items_.size(); ++k) {
        SDL_Rect r = PaintsOver(items_[k]);
        if (r.w * r.h >= MinCoverPixels)
            covers_.push_back(Cover{k, r});
    }
    // The picture the flush begins with covers the frame, however it is scaled.
    if (from < items_.size() && Covers(items_[from]) && (covers_.empty() || covers_.front().index != from))
        covers_.insert(covers_.begin(), Cover{from, view_});
}

void DrawList::ShownOfBox(float x0, float y0, float x1, float y1, int clip, size_t firstCover) {
    const SDL_Rect box{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2,
                       static_cast<int>(std::ceil(x1) - std::floor(x0)) + 4,
                       static_cast<int>(std::ceil(y1) - std::floor(y0)) + 4};
    SDL_Rect area = ClipArea(clip), within{};
    parts_.clear();
    if (SDL_IntersectRect(&area, &box, &within))
        Shown(within, firstCover);
}

void DrawList::Shown(const SDL_Rect &area, size_t firstCover) {
    parts_.clear();
    if (area.w <= 0 || area.h <= 0)
        return;
    parts_.push_back(area);
    auto cut = [&](const SDL_Rect &cover) {
        partsNext_.clear();
        for (const SDL_Rect &p : parts_)
            Subtract(p, cover, partsNext_);
        if (partsNext_.size() > MaxParts)
            return false;
        parts_.swap(partsNext_);
        return !parts_.empty();
    };
    auto after = std::lower_bound(covers_.begin(), covers_.end(), firstCover,
                                  [](const Cover &c, size_t k) { return c.index < k; });
    for (; after != covers_.end(); ++after)
        if (!cut(after->rect))
            return;
    for (const SDL_Rect &r : after_)
        if (!cut(r))
            return;
}

std::vector<SDL_Rect> DrawList::OpaqueRects(SDL_Renderer *renderer) {
    SetView(renderer);
    FindCovers(FirstShown());
    std::vector<SDL_Rect> rects;
    for (const Cover &c : covers_)
        rects.push_back(c.rect);
    return rects;
}

void DrawList::ClearUncovered(SDL_Renderer *renderer, SDL_Color colour) {
    SetView(renderer);
    colour.a = 255;
    if (!target_) {
        if (items_.empty() || !Covers(items_[FirstShown()])) {
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderClear(renderer);
        }
        return;
    }
    // Whatever an opaque draw of the list, or one after it, paints over never shows, so its clear neither.
    FindCovers(items_.empty() ? 0 : FirstShown());
    Shown(view_, 0);
    if (parts_.empty())
        return;
    SDL_RenderFlush(renderer);
    for (const SDL_Rect &part : parts_)
        SoftBlend::Fill(target_, part, part, colour);
}

bool DrawList::IsVeil(size_t index) const {
    if (index >= items_.size())
        return false;
    const Item &it = items_[index];
    SDL_Rect cell{};
    bool empty = false;
    const Uint8 a = vertices_[it.first].color.a;
    return !it.texture && target_ && a > 0 && a < 255 && UprightCell(it, cell, empty) && !empty &&
           Contains(cell, view_) && (it.clip < 0 || Contains(clips_[it.clip], view_));
}

bool DrawList::AppendSignature(std::vector<unsigned char> &out, std::vector<Veil> *veils) const {
    auto put = [&](const void *data, size_t bytes) {
        const auto *p = static_cast<const unsigned char *>(data);
        out.insert(out.end(), p, p + bytes);
    };
    for (size_t k = 0; k < items_.size(); ++k) {
        const Item &it = items_[k];
        uint64_t serial = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        if (it.texture) {
            serial = CopyCache::Serial(it.texture);
            if (serial == 0 || SDL_GetTextureBlendMode(it.texture, &blend) != 0)
                return false;
        }
        const SDL_Rect clip = it.clip < 0 ? SDL_Rect{0, 0, -1, -1} : clips_[it.clip];
        const unsigned char quad = it.quad ? 1 : 0;
        put(&serial, sizeof serial);
        put(&blend, sizeof blend);
        put(&clip, sizeof clip);
        put(&quad, 1);
        put(&it.count, sizeof it.count);
        put(vertices_.data() + it.first, sizeof(SDL_Vertex) * it.count);
        if (veils && IsVeil(k))
            veils->push_back(Veil{k, out.size()});
    }
    return true;
}

void DrawList::Flush(SDL_Renderer *renderer, size_t from, size_t to) {
    SetView(renderer);
    renderer_ = renderer;
    rendererPending_ = true;
    if (from == 0)
        itemsDrawn_ = 0;
    to = std::min(to, items_.size());
    int currentClip = -2;
    // What lies under an opaque picture over the whole frame never shows.
    size_t i = FirstShown();
    FindCovers(i);
    i = std::max(i, from);
    while (i < to) {
        const Item &head = items_[i];
        if (head.clip != currentClip) {
            currentClip = head.clip;
            SDL_RenderSetClipRect(renderer, currentClip < 0 ? nullptr : &clips_[currentClip]);
        }
        drew_ = false;
        if (CopyUpright(renderer, i)) {
            itemsDrawn_ += drew_ ? 1 : 0;
            ++i;
            continue;
        }
        if (target_ && head.quad && head.texture && CopyTurned(i)) {
            itemsDrawn_ += drew_ ? 1 : 0;
            ++i;
            continue;
        }
        // Runs of turned quads and fans with one texture and one clip go as one batch.
        scratch_.clear();
        size_t j = i;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        while (j < to && items_[j].texture == head.texture && items_[j].clip == head.clip &&
               !(items_[j].quad && j > i)) {
            const Item &it = items_[j];
            scratch_.insert(scratch_.end(), vertices_.begin() + it.first, vertices_.begin() + it.first + it.count);
            for (uint32_t v = it.first; v < it.first + it.count; ++v) {
                const SDL_FPoint &p = vertices_[v].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            ++j;
        }
        if (target_) {
            // A batch wholly hidden under later opaque draws is left out.
            ShownOfBox(x0, y0, x1, y1, head.clip, j);
            if (parts_.empty()) {
                i = j;
                continue;
            }
        }
        Drawn();
        SDL_RenderGeometry(renderer, head.texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
        itemsDrawn_ += j - i;
        i = j;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::Clear() {
    band_.reset();
    covers_.clear();
    after_.clear();
    vertices_.clear();
    items_.clear();
    clips_.clear();
    clipStack_.clear();
    alphas_.clear();
}

} // namespace host
