#pragma once
#include "base/registry/BaseModule.h"
#include "core/time/TimeEvent.h"
#include "host/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace NuroGame {

// Interval refills that go on counting while the game is closed: each event remembers when its current
// interval began on the server clock and is kept in the profile; every 0.5 s whole elapsed intervals
// become one call of the refill's action with their number.
class TimeOnlineModule : public host::Component, public BaseModule {
public:
    using TimeEvent = NuroGame::TimeEvent;
    static constexpr int PP = 1;
    static constexpr int MainBox = 2;

    static TimeOnlineModule *Instance();
    void Init() override {}
    void OnEnable() override;

    // The login step: takes the event list from the profile and starts checking.
    void InitModule();
    void Register(int key);
    void UnReginster(int key);
    bool Have(int key) const;
    // Seconds until the event's next step, 0 when overdue or absent.
    int64_t NextActive(int key) const;
    std::string NextTime(int key) const;
    // One action per refill id; a second one is refused with an error.
    void AddCallback(int key, std::function<void(int)> action);
    void RemoveCallback(int key) { actions.erase(key); }
    void Check();

    bool Inited() const { return inited; }
    const std::vector<TimeEvent> &Events() const { return eventdict; }

private:
    int64_t Interval(int key) const;
    void Store();

    bool inited = false;
    std::vector<TimeEvent> eventdict;
    std::map<int, std::function<void(int)>> actions;
};

} // namespace NuroGame
