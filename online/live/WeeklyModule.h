#pragma once
#include "online/live/CardModule.h"

namespace NuroGame {

// The weekly card over its own expiry and pick keys.
class WeeklyModule : public CardModule {
public:
    static WeeklyModule *Instance();

protected:
    int Expire() const override;
    int Pick() const override;
    void SetPick(int day) override;
    int DropGroup() const override;
    NoticeID UpdateNotice() const override { return NoticeID::WEEKLY_UPDATE; }
};

} // namespace NuroGame
