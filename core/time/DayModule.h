#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Day numbers on the server clock in the server's zone, counted from 25 October 2014, and the login-day
// count after each clock synchronisation.
class DayModule : public host::Component, public BaseModule {
public:
    static DayModule *Instance();
    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;

    int Days() const;
    // The day number of a server-clock unix second in a zone of that many hours.
    static int DayOf(int64_t unixSeconds, int zoneHours);
    void OnHandler(NoticeID id, Args *args);
};

} // namespace NuroGame
