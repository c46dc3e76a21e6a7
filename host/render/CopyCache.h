#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace host {

// Ready-made copies of a texture at the size, flip and tint a draw wants, so the software renderer blits them
// plainly instead of scaling and tinting every pixel of every sprite each frame (its slowest path by far);
// the headless frame blends them itself (SoftBlend).
// Only textures whose pixels stay as made are registered; a copy is made the second time the same draw shows
// up, so a sprite whose scale or fade changes every frame never fills the cache. Flat rectangles (no texture)
// are cached the same way as solid copies.
class CopyCache {
public:
    // On for the software renderer; a GPU scales and tints for free.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // The texture's pixels, as made; the cache keeps its own reference to the surface.
    static void Register(SDL_Texture *texture, SDL_Surface *pixels);
    // The registered pixels of a texture (ARGB8888), null when it is not registered.
    static SDL_Surface *Pixels(SDL_Texture *texture);
    // Whether a registered texture's pixels are all opaque; false when it is not registered.
    static bool Opaque(SDL_Texture *texture);
    // Before a registered texture is destroyed: its copies go with it.
    static void Forget(SDL_Texture *texture);
    struct Ready {
        SDL_Surface *pixels = nullptr;  // ARGB8888, straight alpha, the tint applied
        SDL_Texture *texture = nullptr; // the same for the renderer, made on request
        bool opaque = false;
    };
    // A copy of exactly w x h showing src of texture (flip: SDL_RendererFlip bits) modulated by tint, to be
    // drawn with a plain copy; null when the draw should go the ordinary way (not registered, seen only once,
    // over the memory or per-frame budget). A null texture asks for a flat rectangle of the tint. withTexture
    // asks for the renderer's texture too, for frames the renderer draws itself.
    static const Ready *Find(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect &src, int w, int h, int flip,
                             SDL_Color tint, bool withTexture);
    // The copy Find would hand out for the same draw if one is made already; null otherwise. Nothing changes: no
    // copy is made or kept longer.
    static const Ready *Made(SDL_Texture *texture, const SDL_Rect &src, int w, int h, int flip, SDL_Color tint);
    // What laying the copy Find would make for the same draw at x, y of the headless frame (ARGB8888) leaves
    // there within clip, drawn straight without making the copy; false, drawing nothing, where Find would give
    // none (not registered, a part outside the texture, a blend other than BLEND or NONE).
    static bool Blit(SDL_Surface *frame, const SDL_Rect &clip, SDL_Texture *texture, const SDL_Rect &src, int w, int h,
                     int flip, SDL_Color tint, int x, int y);
    // A number for the texture's pixels that no other texture ever gets; 0 when it is not registered (its pixels
    // may change).
    static uint64_t Serial(SDL_Texture *texture);
    // While recording, the copies Find hands out are noted; EndRecording answers whether every Find since
    // BeginRecording found its copy made already (no copy was made, none was left for its second sighting or
    // the budget), so drawing the same again would take the same copies.
    static void BeginRecording();
    static bool EndRecording();
    // Keeps the copies noted by the last recording, as drawing them again would.
    static void TouchRecorded();
    // Once a frame: drops copies not drawn for a while.
    static void EndFrame();
    // Drops every copy and registration (the renderer is going away).
    static void Clear();

    static size_t Copies();
    static size_t Bytes();
    // Copies not drawn for this many frames are dropped.
    static constexpr int KeepFrames = 60;
    static constexpr size_t MaxBytes = size_t{64} << 20;
    // New copies per frame, in pixels, so a screen full of fresh sprites does not stall one frame.
    static constexpr size_t FramePixelBudget = size_t{2} << 20;
    // Copies of at least this many pixels are made once asked for this often: a picture zooming slowly over the
    // whole frame stays at a size for a frame or two, and copying it each time costs more than drawing it.
    static constexpr size_t LargePixels = size_t{1} << 18;
    static constexpr int LargeSightings = 4;
};

} // namespace host
