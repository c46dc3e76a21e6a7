#pragma once
#include <cstdint>
#include <string>

namespace host {
class World;
}

// The game's clock set to a moment: the device clock starts there and runs on with the world's frames, the local
// zone is the moment's own, and the in-process local server (when one runs) reads the same seconds, its
// shift-clock offset on top. A headless run on a set clock and a seed then plays alike on any day and hour.
namespace GameClock {

// "2026-12-29T12:00:00Z", "2026-12-29T20:00:00+08:00", with or without fractions of a second: the moment in
// unix milliseconds and its zone in seconds east of UTC; false when the text is no such moment.
bool Parse(const std::string &text, int64_t &unixMilliseconds, int64_t &zoneSeconds);

void Set(host::World &world, int64_t unixMilliseconds, int64_t zoneSeconds);

} // namespace GameClock
