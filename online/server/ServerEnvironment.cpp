/*
 * Keeps the single ServerEnvironment, built on first use with empty hooks.
 */
#include "online/server/ServerEnvironment.h"

namespace NuroGame {

ServerEnvironment &ServerEnvironment::Current() {
    static ServerEnvironment environment;
    return environment;
}

} // namespace NuroGame
