#include "host/codec/SeededRandom.h"

#include <algorithm>

namespace host {
namespace {
uint64_t SplitMix64(uint64_t &x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
} // namespace

SeededRandom::SeededRandom(int seed) {
    uint64_t x = static_cast<uint64_t>(static_cast<int64_t>(seed));
    uint64_t a = SplitMix64(x);
    uint64_t b = SplitMix64(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // The all-zero state would only ever draw zeros.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
}

uint32_t SeededRandom::NextUInt() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// Ranges scale a 32-bit draw by multiplication rather than modulo: no loop, so a draw always
// consumes exactly one step and sequences stay aligned between machines.
int SeededRandom::Next() {
    return static_cast<int>((uint64_t(NextUInt()) * 0x7FFFFFFFull) >> 32);
}

int SeededRandom::Next(int max) {
    return Next(0, max);
}

int SeededRandom::Next(int min, int max) {
    if (max <= min)
        return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((uint64_t(NextUInt()) * span) >> 32));
}

double SeededRandom::NextDouble() {
    uint64_t high = NextUInt();
    uint64_t low = NextUInt();
    return static_cast<double>(((high << 32) | low) >> 11) * 0x1.0p-53;
}

float SeededRandom::Value() {
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float SeededRandom::Range(float min, float max) {
    double t = Value();
    // Blending keeps both ends reachable exactly; the clamp stops rounding from stepping outside.
    double v = static_cast<double>(min) * (1.0 - t) + static_cast<double>(max) * t;
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

} // namespace host
