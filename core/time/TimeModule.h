#pragma once
#include "base/registry/BaseModule.h"
#include "host/codec/DateTime.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/Component.h"

#include <cstdint>

namespace NuroGame {

// The clock that agrees with the game server: device unix seconds corrected by the offset measured against
// the server's time answer. Creating it starts a synchronisation; so does every resume from the background.
class TimeModule : public host::Component, public BaseModule {
public:
    static TimeModule *Instance();

    void Init() override;
    void OnApplicationPause(bool paused) override;

    // Measures the offset from the midpoint of the request; broadcasts SERVER_TIME_UPDATE on success.
    void SyncTime();

    int64_t NowTickUtc() const;
    int64_t NowTick() const;

    static int64_t ToUnixTicks(const host::DateTime &time);
    // Total seconds rounded to the nearest whole number, halves to even.
    static int64_t ToUnixTicks(host::TimeSpan span);
    static host::DateTime ToDateTime(int64_t timestamp);
    static host::TimeSpan ToTimeSpan(int64_t timestamp);

    int64_t sc_tick_delta = 0;
    int64_t timezone_tick_offset = 0;
};

} // namespace NuroGame
