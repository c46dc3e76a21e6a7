/*
 * Reads a written moment and starts the game's clock from it. Parse turns the text into unix
 * milliseconds and a zone; Set fixes the local zone, pins the device clock and adds a hook to the
 * input phase. That hook copies the device clock's seconds into an atomic, from which the local
 * server, if there is one, takes its time.
 */
#include "app/driver/GameClock.h"

#include "core/time/DeviceClock.h"
#include "host/codec/DateTime.h"
#include "host/scene/World.h"
#include "tools/devserver/lib/GameServer.h"
#include "tools/devserver/lib/InProcess.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace GameClock {
namespace {
// The server answers on its own thread, so it reads the game's seconds through this, set once a frame.
std::atomic<int64_t> gameSeconds{0};
} // namespace

bool Parse(const std::string &text, int64_t &unixMs, int64_t &zoneSeconds) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n gives the characters read so far, 19 for 2026-12-29T12:00:00, so a shorter form like
    // 2026-1-2T12:00:00 is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
            6 ||
        used != 19)
        return false;
    size_t at = static_cast<size_t>(used);
    int millisecond = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        // Only the first three digits count, and missing ones become zeros: .5 gives 500, .1239
        // gives 123.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
            if (digits < 3)
                millisecond = millisecond * 10 + (text[at] - '0');
        if (digits == 0)
            return false;
        for (; digits < 3; ++digits)
            millisecond *= 10;
    }
    int64_t zone = 0;
    if (at + 1 == text.size() && text[at] == 'Z') {
        zone = 0;
    } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-')) {
        int zh = 0, zm = 0, zused = 0;
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d%n", &zh, &zm, &zused) != 2 || zused != 5 || zh > 14 || zm > 59)
            return false;
        // For example, -05:30 gives -(5 * 3600 + 30 * 60) = -19800.
        zone = (text[at] == '-' ? -1 : 1) * (zh * 3600 + zm * 60);
    } else {
        return false;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;
    try {
        if (day > host::DateTime::DaysInMonth(year, month))
            return false;
        host::DateTime written(year, month, day, hour, minute, second, millisecond, host::DateTimeKind::Utc);
        // The fields were read as if they were UTC, so the zone is taken off: 20:00 at +08:00
        // becomes 12:00 UTC.
        unixMs = written.ToUnixMilliseconds() - zone * 1000;
    } catch (const std::exception &) {
        return false;
    }
    zoneSeconds = zone;
    return true;
}

void Set(host::World &world, int64_t unixMilliseconds, int64_t zoneSeconds) {
    host::DateTime::SetLocalOffsetOverride(zoneSeconds);
    NuroGame::DeviceClock::Pin(unixMilliseconds);
    // Set here too, so the server has the right time before the hook first runs.
    gameSeconds = NuroGame::DeviceClock::UnixSeconds();
    // Ahead of the network's hook, so the answers taken in a frame are stamped with that frame's time.
    world.AddHook(
        host::Phase::Input, [] { gameSeconds = NuroGame::DeviceClock::UnixSeconds(); }, -1);
    if (devserver::GameServer *local = devserver::InProcessServer())
        local->SetWallClock([] { return gameSeconds.load(); });
}

} // namespace GameClock
