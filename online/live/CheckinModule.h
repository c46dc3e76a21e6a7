#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// The check-in calendar: row i of A_CheckinData is reached on login day i + 1 and may be claimed once, in
// any order. Its state lives in the profile.
class CheckinModule : public host::Component, public BaseModule {
public:
    static CheckinModule *Instance();
    void Init() override {}

    static int RowCount();
    bool IsReached(int index) const;
    bool IsClaimed(int index) const;
    bool CanGet() const;
    // Claims row index when it is due; the client-log record is written either way.
    void GetReward(int index);
};

} // namespace NuroGame
