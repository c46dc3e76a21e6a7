#include "online/sdk/SdkEnvironment.h"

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
    return 0;
}

} // namespace NuroGame
