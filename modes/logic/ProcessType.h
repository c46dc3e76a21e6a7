#pragma once

namespace NuroGame {

// The game modes, numbered as the saved values and the other subsystems read them.
enum class ProcessType {
    Old = 0,
    Tutorial = 1,
    Normal = 2,
    Level = 3,
    Tower = 4,
    Money = 5,
    Exp = 6,
    Roguelike = 7,
};

} // namespace NuroGame
