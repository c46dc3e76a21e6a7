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
    // Ticks of the device clock, for generators seeded from the time of day. Once InitState has seeded the
    // host they come from a generator of their own on the same seed (the global draws stay as they were), so
    // a seeded run draws the same numbers again.
    static int64_t ClockTicks();
};

} // namespace host
