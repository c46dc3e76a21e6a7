#pragma once
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// A day card (monthly or weekly): one reward roll per day number from pick + 1 up to min(expiry, today),
// accumulated until claimed. Expiry and pick live in the profile.
class CardModule : public host::Component, public BaseModule {
public:
    void Init() override {}

    // Days of validity left: negative once lapsed.
    int VipLeft() const;
    // Rewards waiting.
    int GetNum() const;
    bool CanGet() const { return GetNum() > 0; }
    // Rolls the card's group once per waiting day, grants it in one list and marks today claimed.
    void GetRewards();

protected:
    virtual int Expire() const = 0;
    virtual int Pick() const = 0;
    virtual void SetPick(int day) = 0;
    virtual int DropGroup() const = 0;
    virtual NoticeID UpdateNotice() const = 0;
};

} // namespace NuroGame
