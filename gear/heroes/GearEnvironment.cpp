/*
 * Holds the one shared hook table, created empty on first use; Reset empties it.
 */
#include "gear/heroes/GearEnvironment.h"

namespace NuroGame {

GearEnvironment &GearEnvironment::Current() {
    static GearEnvironment environment;
    return environment;
}

void GearEnvironment::Reset() {
    Current() = GearEnvironment{};
}

} // namespace NuroGame
