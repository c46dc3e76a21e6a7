#pragma once
#include <cstdint>

namespace host {

// Our own generator (xoshiro128** seeded through splitmix64) with our own conversions to ranges, so a
// seed gives the same draws with every compiler and standard library.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    uint32_t NextUInt();
    // [0, 2147483647)
    int Next();
    // [0, max); 0 when max <= 0.
    int Next(int max);
    // [min, max); min when max <= min.
    int Next(int min, int max);
    // [0, 1)
    double NextDouble();
    // [0, 1], both ends possible.
    float Value();
    // Both ends possible; the arguments may come in either order.
    float Range(float min, float max);
    // [min, max); min when max <= min.
    int Range(int min, int max) { return Next(min, max); }

private:
    uint32_t s_[4];
};

} // namespace host
