/*
 * Holds the one TopbarEnvironment, created on the first call to Current.
 */
#include "ui/topbar/TopbarEnvironment.h"

namespace NuroGame {

TopbarEnvironment &TopbarEnvironment::Current() {
    static TopbarEnvironment env;
    return env;
}

} // namespace NuroGame
