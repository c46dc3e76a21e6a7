#pragma once
#include "host/codec/SeededRandom.h"

namespace host {

// The host's global generator. Float draws include both ends, whole-number draws exclude the top.
// Seeded from the machine on first use unless InitState came first; tests seed it.
class Random {
public:
    static void InitState(int seed);
    static float Range(float min, float max);
    static int Range(int min, int max);
    // [0, 1], both ends possible.
    static float Value();
    static SeededRandom &Generator();
};

} // namespace host
