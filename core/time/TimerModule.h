#pragma once
#include "base/registry/BaseModule.h"
#include "host/codec/DateTime.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <string>

namespace NuroGame {

// Named countdowns on the device's local clock, tested every frame; an ended one broadcasts TIMER_OVER with
// its name and runs its action once. They live in memory only.
class TimerModule : public host::Component, public BaseModule {
public:
    struct TimerStruct {
        std::string key;
        host::DateTime final;
        std::function<void()> finalaction;
    };

    static TimerModule *Instance();
    void Init() override {}
    void Update() override;

    // Starts or restarts the countdown: it ends seconds from now (whole milliseconds).
    void StartTime(const std::string &key, float seconds, std::function<void()> finalaction);
    bool HasKey(const std::string &key) const { return dict.count(key) != 0; }
    // Negative once passed and not yet handled; zero when absent.
    host::TimeSpan LeftTime(const std::string &key) const;
    bool TimeOver(const std::string &key) const;
    void RemoveTime(const std::string &key) { dict.erase(key); }

private:
    tsl::ordered_map<std::string, TimerStruct> dict;
};

} // namespace NuroGame
