/*
 * Holds the hooks shared by the SDK adapters and finds the channel by asking its own hook, then
 * the server link's, then the account module, with 0 as last resort.
 */
#include "online/sdk/SdkEnvironment.h"

#include "online/account/AccountModule.h"
#include "online/server/ServerEnvironment.h"

namespace NuroGame {

SdkEnvironment &SdkEnvironment::Current() {
    static SdkEnvironment env;
    return env;
}

int SdkEnvironment::ChannelId() {
    if (auto &own = Current().channelId)
        return own();
    if (auto &server = ServerEnvironment::Current().channelId)
        return server();
    AccountModule *account = AccountModule::Instance();
    return account ? account->ChannelID() : 0;
}

} // namespace NuroGame
