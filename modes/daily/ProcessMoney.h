#pragma once
#include "modes/logic/ProcessBase.h"

#include <memory>

namespace NuroGame {

struct ZZZ_StageMoney;

// The gold stage: one room against a countdown, every point of damage dealt paying gold at once. The stage
// is won when the countdown runs out or the last enemy falls; the way out leads to the city's portal 6.
class ProcessMoney : public ProcessBase {
public:
    static constexpr const char *timerkey = "stagemoney";
    static constexpr int HomePortal = 6;
    static constexpr float ResultDelay = 0.2f;

    float hurt_to_money = 0;

    void OpenStage(int value) override;
    void InRoom(host::Object *room) override;
    void ActiveRoom() override;
    void ClearRoom() override;
    void OutRoom(int door) override;
    void CloseStage() override;
    void HandleHurtEnimy(NoticeID id, Args *args);
    // The gold one hit pays.
    static int GoldFor(float hurtToMoney, float damage);

private:
    std::shared_ptr<const ZZZ_StageMoney> Stage() const;
    void OnCountdownEnd();
    void ShowResult(float delay);
    bool registered = false;
};

} // namespace NuroGame
