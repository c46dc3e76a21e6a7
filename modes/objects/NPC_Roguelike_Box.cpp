/*
 * Registers the chest as a component; its behaviour is NPC_RoomChest's.
 */
#include "modes/objects/NPC_Roguelike_Box.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(NPC_Roguelike_Box);

} // namespace NuroGame
