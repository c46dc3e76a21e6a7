#pragma once
#include "modes/logic/ProcessBase.h"

#include <memory>

namespace NuroGame {

struct ZZZ_StageExp;

// The experience stage: one room whose enemies carry experience for the current hero, scaled by the hero's
// level; the way out leads to the city's portal 7.
class ProcessExp : public ProcessBase {
public:
    static constexpr int HomePortal = 7;
    static constexpr float ResultDelay = 0.2f;

    void OpenStage(int value) override;
    void InRoom(host::Object *room) override;
    void ClearRoom() override;
    void OutRoom(int door) override;
    // The experience the room's enemies carry in all: the row's factor times the level's experience.
    static int ExpFor(float expCount, int levelExp);

private:
    std::shared_ptr<const ZZZ_StageExp> Stage() const;
};

} // namespace NuroGame
