#pragma once
#include "base/registry/BaseModule.h"
#include "host/codec/DateTime.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// The gold couriers the player owns and when each is ready again, kept in the local store. A pick-up sends
// the courier off for five minutes; a trip can be cut short; more couriers are bought one at a time.
class ExpressModule : public host::Component, public BaseModule {
public:
    static constexpr int TripMinutes = 5;
    static constexpr int NotOwnedHours = 240;

    int count = 1;
    std::vector<host::DateTime> nexts;

    static ExpressModule *Instance();
    void Init() override;

    int GetCount() const { return count; }
    // Time until the slot's courier is ready, never below 0; 240 hours for a slot not owned.
    host::TimeSpan GetSpan(int slot) const;
    void BuyExpress();
    void BuyCD(int slot);
    void Pickup(int slot);

private:
    void SaveSlot(int slot);
};

} // namespace NuroGame
