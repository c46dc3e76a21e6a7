/*
 * Stores the pause count and sets the host's time scale from it.
 */
#include "base/registry/PauseCountModule.h"

#include "base/registry/RootModule.h"
#include "host/loop/Time.h"

namespace NuroGame {

PauseCountModule *PauseCountModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PauseCountModule>() : nullptr;
}

void PauseCountModule::SetPauseCount(uint32_t value) {
    _pausecount = value;
    // Counts 1 and 3 both stop scaled time; only 0 sets the scale back to 1.
    host::Time::SetTimeScale(value != 0 ? 0.0f : 1.0f);
}

} // namespace NuroGame
