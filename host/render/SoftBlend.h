#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Surface;

namespace host {

// Our own blits onto the headless frame (ARGB8888): four pixels at a time where SSE2 is there, where the
// software renderer's alpha blitter goes one pixel at a time. Sources have straight (not premultiplied) alpha;
// the frame's alpha becomes a + frame * (1 - a), as the renderer's blend makes it.
class SoftBlend {
public:
    // part of src (ARGB8888) with its top-left at x, y, within clip (frame pixels). Opaque sources are copied
    // row by row.
    static void Copy(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Surface *src, const SDL_Rect &part, int x,
                     int y, bool opaque);
    // A rectangle of one colour, blended by its alpha (copied when opaque).
    static void Fill(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Rect &rect, SDL_Color color);
    // One row: dst = src * a + dst * (1 - a) per pixel, rounded; exposed for the tests of the rounding.
    static void BlendRow(Uint32 *dst, const Uint32 *src, int count);
};

} // namespace host
