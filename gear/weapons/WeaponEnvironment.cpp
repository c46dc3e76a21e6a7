/*
 * Keeps one shared set of hooks, created on the first call to Current.
 */
#include "gear/weapons/WeaponEnvironment.h"

namespace NuroGame {

WeaponEnvironment &WeaponEnvironment::Current() {
    static WeaponEnvironment environment;
    return environment;
}

void WeaponEnvironment::Reset() {
    Current() = WeaponEnvironment{};
}

} // namespace NuroGame
