/*
 * Holds the process-wide hook table, built empty on first use.
 */
#include "core/startup/StartupEnvironment.h"

namespace NuroGame {

StartupEnvironment &StartupEnvironment::Current() {
    static StartupEnvironment env;
    return env;
}

} // namespace NuroGame
