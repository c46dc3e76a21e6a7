/*
 * Draws random numbers from one shared generator and supplies tick values, which come from the
 * real clock until InitState has run and from a second generator afterwards.
 */
#include "host/codec/Random.h"

#include "host/codec/DateTime.h"

#include <optional>
#include <random>

namespace host {
namespace {
std::optional<SeededRandom> &Global() {
    static std::optional<SeededRandom> generator;
    return generator;
}
std::optional<SeededRandom> &ClockStand() {
    static std::optional<SeededRandom> generator;
    return generator;
}
} // namespace

int64_t Random::ClockTicks() {
    auto &g = ClockStand();
    if (!g)
        return DateTime::Now().Ticks();
    // Positive and of the clock's size, as a caller splitting it into halves expects.
    uint64_t high = g->NextUInt() & 0x7fffffffu, low = g->NextUInt();
    // The high half lost its top bit, so the joined value stays non-negative.
    return static_cast<int64_t>(high << 32 | low);
}

SeededRandom &Random::Generator() {
    auto &g = Global();
    // Without an earlier InitState, the first draw seeds from std::random_device.
    if (!g)
        g.emplace(static_cast<int>(std::random_device{}()));
    return *g;
}

void Random::InitState(int seed) {
    Global().emplace(seed);
    // A separate generator means that reading ticks does not advance the main sequence.
    ClockStand().emplace(static_cast<int>(static_cast<uint32_t>(seed) ^ 0x9e3779b9u));
}
float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}
int Random::Range(int min, int max) {
    return Generator().Range(min, max);
}
float Random::Value() {
    return Generator().Value();
}

} // namespace host
