#pragma once
#include "host/codec/DateTime.h"

#include <cstdint>

namespace NuroGame {

// The device's own wall clock (no server correction): the named countdowns, the daily counters and the
// sync measurement read it. Tests and replays pin it to the world's clock, so stepping frames moves it.
class DeviceClock {
public:
    static host::DateTime UtcNow();
    static host::DateTime Now(); // local
    static int64_t UnixSeconds();

    // From now on the device clock reads unixMilliseconds at the world's current real time and runs on with it.
    static void Pin(int64_t unixMilliseconds);
    static void Unpin();
    static bool Pinned();
    // Moves a pinned clock (the device slept, or the player set the clock); nothing when not pinned.
    static void Shift(double seconds);
};

} // namespace NuroGame
