#pragma once
#include "modes/objects/NPC_RoomChest.h"

namespace NuroGame {

// The chest of a roguelike or tower room: locked until the room is passed, opened by the mode controller.
class NPC_Roguelike_Box : public NPC_RoomChest {};

} // namespace NuroGame
