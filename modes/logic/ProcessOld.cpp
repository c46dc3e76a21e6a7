/*
 * Stores the level number with room 0 in LevelModule, if there is one, and loads OldScene either
 * way.
 */
#include "modes/logic/ProcessOld.h"

#include "core/progress/LevelModule.h"

namespace NuroGame {

void ProcessOld::OpenStage(int value) {
    if (LevelModule *level = LevelModule::Instance()) {
        level->SetCurrentLevel(value);
        level->SetCurrentRoom(0);
    }
    LoadScene(OldScene);
}

} // namespace NuroGame
