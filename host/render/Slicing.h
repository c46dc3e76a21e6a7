#pragma once
#include "host/render/Sprite.h"
#include "host/scene/Math.h"

#include <vector>

namespace host {

// How a picture covers a rect bigger or smaller than itself.
enum class DrawMode { Simple, Sliced, Tiled };

// One piece of a sliced or tiled picture: where it goes (in the rect's space) and the part of the image it
// shows (0..1, y down from the image's top-left, as SpriteQuad::uv).
struct SlicePiece {
    Rect rect;
    Rect uv;
};

// Cuts a picture of `pixels` size with `border` (image pixels) over `rect`, one image pixel being
// `unitsPerPixel` units of the rect's space. Sliced: the corners keep their size, the edges stretch along
// and the centre both ways; borders that do not fit the rect shrink together. Tiled: the corners keep their
// size, and the edges and the centre repeat at their own size from the bottom-left (a picture without a
// border repeats whole), the last row and column cut short. The centre is left out unless fillCenter.
std::vector<SlicePiece> SlicePicture(const Rect &rect, Vec2 pixels, const Sprite::Border &border, float unitsPerPixel,
                                     DrawMode mode, bool fillCenter = true);

} // namespace host
