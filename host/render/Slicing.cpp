#include "host/render/Slicing.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// A run along one axis: where it starts, how long it is, and the image fraction it shows.
struct Span {
    float at, length, from, to;
};

// Repeats whole tiles of tileLength over a stretch, the last one cut short; a stretch without a tile
// length is one span.
void Cover(std::vector<Span> &out, float at, float length, float from, float to, float tileLength) {
    if (length <= 1e-5f)
        return;
    if (tileLength <= 1e-5f) {
        out.push_back({at, length, from, to});
        return;
    }
    // Tiny tiles over a big rect would make thousands of pieces: past this many, they grow.
    constexpr float kMaxTiles = 128;
    tileLength = std::max(tileLength, length / kMaxTiles);
    for (float done = 0; done < length - 1e-5f; done += tileLength) {
        float part = std::min(tileLength, length - done);
        out.push_back({at + done, part, from, from + (to - from) * part / tileLength});
    }
}

} // namespace

std::vector<SlicePiece> SlicePicture(const Rect &rect, Vec2 pixels, const Sprite::Border &border, float unitsPerPixel,
                                     DrawMode mode, bool fillCenter) {
    std::vector<SlicePiece> pieces;
    if (pixels.x <= 0 || pixels.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return pieces;
    if (mode == DrawMode::Simple || (mode == DrawMode::Sliced && !border.Any())) {
        pieces.push_back({rect, Rect{0, 0, 1, 1}});
        return pieces;
    }
    float l = border.left * unitsPerPixel, r = border.right * unitsPerPixel;
    float b = border.bottom * unitsPerPixel, t = border.top * unitsPerPixel;
    if (l + r > rect.width) {
        float s = rect.width / (l + r);
        l *= s, r *= s;
    }
    if (b + t > rect.height) {
        float s = rect.height / (b + t);
        b *= s, t *= s;
    }
    // Image fractions of the borders; u runs right, v up from the image's bottom (turned at the end).
    float u0 = border.left / pixels.x, u1 = 1 - border.right / pixels.x;
    float v0 = border.bottom / pixels.y, v1 = 1 - border.top / pixels.y;
    bool tiled = mode == DrawMode::Tiled;
    float innerW = (pixels.x - border.left - border.right) * unitsPerPixel;
    float innerH = (pixels.y - border.bottom - border.top) * unitsPerPixel;

    std::vector<Span> columns[3], rows[3];
    Cover(columns[0], rect.x, l, 0, u0, 0);
    Cover(columns[1], rect.x + l, rect.width - l - r, u0, u1, tiled ? innerW : 0);
    Cover(columns[2], rect.x + rect.width - r, r, u1, 1, 0);
    Cover(rows[0], rect.y, b, 0, v0, 0);
    Cover(rows[1], rect.y + b, rect.height - b - t, v0, v1, tiled ? innerH : 0);
    Cover(rows[2], rect.y + rect.height - t, t, v1, 1, 0);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter)
                continue;
            for (const Span &y : rows[j])
                for (const Span &x : columns[i])
                    pieces.push_back(
                        {Rect{x.at, y.at, x.length, y.length}, Rect{x.from, 1 - y.to, x.to - x.from, y.to - y.from}});
        }
    }
    return pieces;
}

} // namespace host
