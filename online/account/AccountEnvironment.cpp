/*
 * Holds the one shared set of login hooks and gives BuildVersion when the server link's hook is
 * unset or returns empty text.
 */
#include "online/account/AccountEnvironment.h"

#include "online/server/ServerEnvironment.h"

namespace NuroGame {

AccountEnvironment &AccountEnvironment::Current() {
    static AccountEnvironment env;
    return env;
}

std::string AccountEnvironment::AppVersion() {
    auto &hook = ServerEnvironment::Current().appVersion;
    std::string version = hook ? hook() : "";
    return version.empty() ? BuildVersion : version;
}

} // namespace NuroGame
