#pragma once
#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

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
    // What the software renderer's copy of part of src (ARGB8888) onto the rect `to` of the frame, modulated by
    // mod and blended by blend, leaves there within clip, to the bit: the source pixels its nearest-neighbour
    // scaler picks (after its own clipping, which narrows the source in proportion), then the modulation and the
    // blend as its blitters do them. Scaling, fading and tinting a sprite anew each frame then costs a pass of
    // our own instead of the renderer's per-pixel blitter. Answers false, drawing nothing, for a copy it does not
    // cover (a blend other than BLEND or NONE, a scaled rect reaching outside the frame), which the renderer keeps.
    static bool Stretch(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Surface *src, const SDL_Rect &part,
                        const SDL_Rect &to, SDL_Color mod, SDL_BlendMode blend);
    // A turned (or sheared) picture: the two triangles of a quad as DrawList lays them out (bottom-left,
    // bottom-right, top-right, bottom-left, top-right, top-left; window pixels and texture coordinates of src,
    // ARGB8888), all of one colour, drawn within clip. Each frame pixel whose middle lies inside takes the source
    // pixel nearest its own mapped middle (the software renderer's triangles sample the same way), modulated and
    // blended as Stretch does. Answers false, drawing nothing, for what it does not cover (corners that are not a
    // parallelogram, colours that differ, a blend other than BLEND or NONE), which the renderer then draws.
    static bool Turned(SDL_Surface *frame, const SDL_Rect &clip, const SDL_Surface *src, const SDL_Vertex quad[6],
                       SDL_BlendMode blend);
    // One row: dst = src * a + dst * (1 - a) per pixel, rounded; exposed for the tests of the rounding.
    static void BlendRow(Uint32 *dst, const Uint32 *src, int count);
    // One row under one colour (ARGB): what BlendRow gives for a row of that colour, to the bit.
    static void BlendColourRow(Uint32 *dst, Uint32 colour, int count);
};

} // namespace host
