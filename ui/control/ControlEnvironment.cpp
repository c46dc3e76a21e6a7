/*
 * Holds the one shared environment, built on the first call to Current.
 */
#include "ui/control/ControlEnvironment.h"

namespace NuroGame {

ControlEnvironment &ControlEnvironment::Current() {
    static ControlEnvironment env;
    return env;
}

} // namespace NuroGame
