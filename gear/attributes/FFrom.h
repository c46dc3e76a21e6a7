#pragma once

namespace NuroGame {

// Where an attribute value comes from. All is no source of its own: it sums the six others.
enum class FFrom : int {
    Hero = 0, // base physique, for every creature
    Weapon = 1,
    Equip = 2,
    Suit = 3,
    Practice = 4,
    Talent = 5,
    All = 6,
};

constexpr int FFromSourceCount = 6;

} // namespace NuroGame
