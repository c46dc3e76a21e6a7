#pragma once
#include "host/scene/Math.h"
#include "host/scene/Transform.h"

#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

class Sprite;

// A place among the depth-sorted pictures of a map: interaction layer first, then how far down the map.
struct DepthBand {
    int layer = 0;
    float depth = 0;
};

// Where a world draw sits among the others: sorting layer rank, then order in layer, then render queue, then
// the map depth band (draws without one go first, beneath the sorted ones), then z (higher is farther away, so
// drawn first). UI draws ignore it and go in hierarchy order.
struct SortKey {
    int layer = 0;
    int order = 0;
    int queue = 3000;
    float z = 0;
    std::optional<DepthBand> band;
};

// One textured quad: a sprite (or a flat rectangle when sprite is null) spanning `rect` in its local space,
// taken to the world (or canvas) by `matrix`.
struct SpriteQuad {
    Sprite *sprite = nullptr;
    Transform::Affine matrix;
    Rect rect{-0.5f, -0.5f, 1, 1};
    Rect uv{0, 0, 1, 1}; // of the image, y down from its top-left
    Color tint;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    SortKey key;

    // The sprite at its own size (pixels / 100) around the pivot (0..1 of the size, from the bottom-left).
    static SpriteQuad For(Sprite *sprite, const Transform::Affine &matrix, Vec2 pivot = {0.5f, 0.5f});
};

// What a frame draws, collected from every Drawable and then flushed to the renderer. Coordinates handed in are
// in the current space (world units under the camera, or canvas pixels with y up); the list turns them into
// window pixels.
class DrawList {
public:
    void Add(const SpriteQuad &quad);
    // A texture over four corners in the current space (bottom-left, bottom-right, top-right, top-left).
    void AddTexture(SDL_Texture *texture, const Vec2 corners[4], Rect uv, Color color, SortKey key = {});
    // A fan of triangles from corners[0] (filled images); texture coordinates per corner.
    void AddFan(SDL_Texture *texture, const std::vector<Vec2> &corners, const std::vector<Vec2> &uvs, Color color,
                SortKey key = {});

    // Set by the renderer: from the current space to window pixels, and whether this is a canvas pass.
    void SetSpace(const Transform::Affine &toPixels, bool canvas);
    const Transform::Affine &Space() const { return space_; }
    bool InCanvas() const { return canvas_; }
    // While set, every draw takes this key (a world canvas sorts as one block among the sprites).
    void SetForcedKey(std::optional<SortKey> key) { forced_ = key; }
    // While set, every draw takes this map depth band (the pictures of a depth-sorted object).
    void SetBand(std::optional<DepthBand> band) { band_ = band; }
    const std::optional<DepthBand> &Band() const { return band_; }

    // Canvas passes: clip to a rect of the current space (intersected with the enclosing clip), and fade.
    void PushClip(const Vec2 corners[4]);
    void PopClip();
    // True when the current clip leaves nothing visible.
    bool ClippedAway() const;
    void PushAlpha(float alpha);
    void PopAlpha();
    float Alpha() const { return alphas_.empty() ? 1.0f : alphas_.back(); }

    // The headless frame the renderer draws into (ARGB8888): upright quads are then blended straight into it.
    // Null: everything goes through the renderer.
    void SetTarget(SDL_Surface *frame) { target_ = frame; }

    // Whether, once sorted, an opaque picture of the list covers the whole frame of this renderer: whatever the
    // frame held before the flush (its clear too) never shows.
    bool CoversFrame(SDL_Renderer *renderer);
    // Headless: the frame rects this list's flush paints opaquely, whatever lay beneath them; none otherwise.
    std::vector<SDL_Rect> OpaqueRects(SDL_Renderer *renderer);
    // Rects that draws after this list's flush paint opaquely: what the list has there is not drawn (headless).
    void SetCoveredAfter(std::vector<SDL_Rect> rects) { after_ = std::move(rects); }
    // Fills the frame with colour where the flush and the draws after it leave what lay beneath; a frame the
    // renderer draws itself is cleared whole unless one picture covers it.
    void ClearUncovered(SDL_Renderer *renderer, SDL_Color colour);
    void SortByKey();
    // Draws the items from `from` up to (not including) `to`, as one flush of them all would draw them: two
    // flushes splitting the list leave the frame as one does.
    void Flush(SDL_Renderer *renderer, size_t from = 0, size_t to = SIZE_MAX);
    // Headless: appends to out what decides the pixels of the items (each picture by CopyCache::Serial, its
    // blend, clip and corners) and, into veils, for each translucent flat rectangle over the whole frame, its
    // index and the length out had after it. False (out then means nothing) when a picture's pixels may change.
    struct Veil {
        size_t index;
        size_t length;
    };
    bool AppendSignature(std::vector<unsigned char> &out, std::vector<Veil> *veils) const;
    // Whether an item is a translucent flat rectangle over the whole frame (a window's shade).
    bool IsVeil(size_t index) const;
    // Items the last flush drew anything of: those hidden under later opaque draws are not.
    size_t ItemsDrawn() const { return itemsDrawn_; }
    void Clear();
    size_t Size() const { return items_.size(); }

private:
    struct Item {
        SDL_Texture *texture;
        uint32_t first;
        uint32_t count;
        int clip; // index into clips_, -1 none
        bool quad;
        SortKey key;
        uint32_t seq;
    };
    SDL_FPoint ToPixels(Vec2 p) const;
    void Push(SDL_Texture *texture, uint32_t first, SortKey key, bool quad = false);
    bool CopyUpright(SDL_Renderer *renderer, size_t index);
    // Headless: a turned picture blended into the frame by our own blit instead of the renderer's triangles;
    // false when it leaves the quad to them.
    bool CopyTurned(size_t index);
    // The part of the texture an upright quad shows, in its pixels, and how it is flipped.
    void SourcePart(const Item &item, SDL_Rect &src, int &flip) const;
    // The frame pixels an item paints over opaquely whatever lay beneath (an opaque picture copied at its own
    // size, a flat opaque rectangle); empty for any other draw.
    SDL_Rect PaintsOver(const Item &item) const;
    // The opaque rects of the items from `from` on (and the whole frame where one covers it), by item.
    void FindCovers(size_t from);
    // Into parts_: what of `area` the opaque draws from item `firstCover` on (and those after the list) leave
    // showing. A few rects at most: where they would grow many, some hidden pixels are left in, which only draws
    // them needlessly.
    void Shown(const SDL_Rect &area, size_t firstCover);
    // The same for the box x0..x1, y0..y1 (window pixels, a pixel or two added for rounding) within a clip.
    void ShownOfBox(float x0, float y0, float x1, float y1, int clip, size_t firstCover);
    // The window pixels an upright quad covers (empty: less than a pixel across); false for turned quads and fans.
    bool UprightCell(const Item &item, SDL_Rect &cell, bool &empty) const;
    // Whether the item paints every pixel of the frame opaquely.
    bool Covers(const Item &item) const;
    // The last item covering the frame, where the flush begins; 0 when none does.
    size_t FirstShown() const;
    void SetView(SDL_Renderer *renderer);
    // The frame area an item may touch: the frame within its clip.
    SDL_Rect ClipArea(int clip) const;
    // Before blending into the frame ourselves, and after handing the renderer a draw.
    void Direct();
    void Drawn() {
        rendererPending_ = true;
        drew_ = true;
    }
    // Whether a window-pixel rect shows at all, within the frame and the item's clip.
    bool Visible(const SDL_Rect &r, int clip) const;
    Transform::Affine space_;
    bool canvas_ = false;
    std::optional<SortKey> forced_;
    std::optional<DepthBand> band_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Item> items_;
    std::vector<SDL_Rect> clips_;
    std::vector<int> clipStack_;
    std::vector<float> alphas_;
    std::vector<SDL_Vertex> scratch_;
    struct Cover {
        size_t index;
        SDL_Rect rect;
    };
    std::vector<Cover> covers_; // by index
    std::vector<SDL_Rect> after_;
    std::vector<SDL_Rect> parts_, partsNext_;
    SDL_Rect view_{0, 0, 0, 0};
    SDL_Surface *target_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    bool rendererPending_ = false;
    size_t itemsDrawn_ = 0;
    bool drew_ = false; // the item flushing drew something
};

} // namespace host
