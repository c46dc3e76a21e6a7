#pragma once
// Pictures of every sort of pixel for the drawing tests: clear, opaque and in between, in any colour.
#include <SDL.h>

#include <cstdint>
#include <random>

namespace nurotest {

inline void Scribble(SDL_Surface *s, std::mt19937 &rng) {
    for (int y = 0; y < s->h; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = rng();
            switch (rng() % 4) {
            case 0:
                p &= 0x00ffffffu;
                break;
            case 1:
                p |= 0xff000000u;
                break;
            default:
                break;
            }
            row[x] = p;
        }
    }
}

} // namespace nurotest
