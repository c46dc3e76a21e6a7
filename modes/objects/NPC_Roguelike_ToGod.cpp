/*
 * Locks or opens the passage through LockOrOpen, offering the same Next tutorial as the stairs.
 */
#include "modes/objects/NPC_Roguelike_ToGod.h"

#include "core/tools/ToolsEnums.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void NPC_Roguelike_ToGod::UpdateState(bool islock) {
    LockOrOpen(islock, static_cast<int>(TutorialIDEnum::Next));
}

NURO_COMPONENT(NPC_Roguelike_ToGod);

} // namespace NuroGame
