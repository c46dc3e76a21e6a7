/*
 * Gives the device's time, either from the system clock or, once pinned, from a set moment that
 * moves on with the realtime counter. Now and UnixSeconds both go through UtcNow, so a pin reaches
 * them too.
 */
#include "core/time/DeviceClock.h"

#include "host/loop/Time.h"

#include <cmath>

namespace NuroGame {
namespace {

struct PinState {
    bool pinned = false;
    int64_t unixMs = 0;
    double realtime = 0;
};

PinState &State() {
    static PinState state;
    return state;
}

} // namespace

host::DateTime DeviceClock::UtcNow() {
    const PinState &p = State();
    if (!p.pinned)
        return host::DateTime::UtcNow();
    // Pinned at 1000000 ms when the counter stood at 10.0, a read at 12.5 gives 1002500 ms.
    double elapsed = host::Time::RealtimeSinceStartup() - p.realtime;
    auto ms = p.unixMs + static_cast<int64_t>(std::llround(elapsed * 1000.0));
    return host::DateTime::FromUnixMilliseconds(ms);
}

host::DateTime DeviceClock::Now() {
    return UtcNow().ToLocalTime();
}

int64_t DeviceClock::UnixSeconds() {
    return UtcNow().ToUnixSeconds();
}

void DeviceClock::Pin(int64_t unixMilliseconds) {
    State() = PinState{true, unixMilliseconds, host::Time::RealtimeSinceStartup()};
}

void DeviceClock::Unpin() {
    State() = PinState{};
}

bool DeviceClock::Pinned() {
    return State().pinned;
}

// Moves the pinned moment and leaves its realtime mark, so elapsed time is kept and shifts add up.
// Without a pin it does nothing.
void DeviceClock::Shift(double seconds) {
    if (State().pinned)
        State().unixMs += static_cast<int64_t>(std::llround(seconds * 1000.0));
}

} // namespace NuroGame
