/*
 * Shows or hides the keeper with its colliders, without offering a tutorial.
 */
#include "modes/objects/NPC_Roguelike_Store.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void NPC_Roguelike_Store::UpdateState(bool islock) {
    CanActive(!islock);
}

NURO_COMPONENT(NPC_Roguelike_Store);

} // namespace NuroGame
