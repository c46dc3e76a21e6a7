#pragma once
#include "online/live/CardModule.h"

namespace NuroGame {

// The monthly card over its own expiry and pick keys.
class MonthlyModule : public CardModule {
public:
    static MonthlyModule *Instance();

protected:
    int Expire() const override;
    int Pick() const override;
    void SetPick(int day) override;
    int DropGroup() const override;
    NoticeID UpdateNotice() const override { return NoticeID::MONTHLY_UPDATE; }
};

} // namespace NuroGame
