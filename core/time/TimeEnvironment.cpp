/*
 * Builds the shared environment once, on first use, and wires only the server link; without a
 * server module the answer callback is not called.
 */
#include "core/time/TimeEnvironment.h"

#include "online/server/ServerModule.h"

namespace NuroGame {

TimeEnvironment &TimeEnvironment::Current() {
    static TimeEnvironment environment = [] {
        TimeEnvironment env;
        env.getServerTime = [](TimeAnswer answer) {
            if (ServerModule *server = ServerModule::Instance())
                server->GetServerTime(std::move(answer));
        };
        return env;
    }();
    return environment;
}

} // namespace NuroGame
