/*
 * Hands the lock state to the shared LockOrOpen, with Next as the tutorial offered on opening.
 */
#include "modes/objects/NPC_Roguelike_NextFloor.h"

#include "core/tools/ToolsEnums.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void NPC_Roguelike_NextFloor::UpdateState(bool islock) {
    LockOrOpen(islock, static_cast<int>(TutorialIDEnum::Next));
}

NURO_COMPONENT(NPC_Roguelike_NextFloor);

} // namespace NuroGame
