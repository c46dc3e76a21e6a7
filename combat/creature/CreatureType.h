#pragma once

namespace NuroGame {

// The kind of a creature, from its CreatureData row. The side it fights on is Group (core/tools/ToolsEnums.h).
enum class CreatureType { HERO = 0, PUPPY = 1, DISTANCE = 2, ELITE = 3, BOSS = 4 };

} // namespace NuroGame
