#include "host/codec/Random.h"

#include <optional>
#include <random>

namespace host {
namespace {
std::optional<SeededRandom> &Global() {
    static std::optional<SeededRandom> generator;
    return generator;
}
} // namespace

SeededRandom &Random::Generator() {
    auto &g = Global();
    if (!g)
        g.emplace(static_cast<int>(std::random_device{}()));
    return *g;
}

void Random::InitState(int seed) {
    Global().emplace(seed);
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
