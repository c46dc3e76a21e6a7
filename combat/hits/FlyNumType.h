#pragma once

namespace NuroGame {

// The kind of a floating number and of an HP change; the four hit kinds are one more when the hit came
// from the left.
enum class FlyNumType : int { Hurt = 0, Big = 2, HeroHurt = 4, HeroBig = 6, Fire = 8, Poison = 9, Heal = 10 };

} // namespace NuroGame
