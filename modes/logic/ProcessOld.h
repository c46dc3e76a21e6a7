#pragma once
#include "modes/logic/ProcessBase.h"

namespace NuroGame {

// The legacy mode: only loads the old scene with a level number. Nothing in the game switches to it; it
// subscribes to nothing and builds no room.
class ProcessOld : public ProcessBase {
public:
    void OpenStage(int value) override;
    void CloseStage() override {}
};

} // namespace NuroGame
