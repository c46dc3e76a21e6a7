#pragma once

namespace NuroGame {

// The kind of a floating number. The four hit kinds plus one are the same hit coming from the left; those
// values have no names of their own.
enum class FlyNumType { Hurt = 0, Big = 2, HeroHurt = 4, HeroBig = 6, Fire = 8, Poison = 9, Heal = 10 };

} // namespace NuroGame
