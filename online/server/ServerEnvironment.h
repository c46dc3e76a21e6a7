#pragma once
#include <functional>
#include <map>
#include <string>

namespace NuroGame {

// What the server link reads from modules owned elsewhere (the version record, the server configuration,
// the channel, analytics, the profile). Their owners fill these in; until then the neutral answers stand:
// no base URL, configuration not loaded (so no resends), channel 0, events dropped.
struct ServerEnvironment {
    std::function<std::string()> serverUrl;  // VersionModule.URL, ending with "/"
    std::function<bool()> configInited;      // ConfigModule.Inited
    std::function<int()> unknownResend;      // ConfigModule.unknown_resend
    std::function<bool()> unknownContinue;   // ConfigModule.unknown_continue
    std::function<int()> channelId;          // AccountModule.ChannelID
    std::function<std::string()> inviteCode; // TolvekAccountModule.InviteCode
    std::function<std::string()> appVersion;
    std::function<void(const std::string &, const std::map<std::string, std::string> &)> analyticsEvent;
    std::function<void(const std::string &, const std::string &)> setData; // DataModule.SetData (no upload)

    static ServerEnvironment &Current();
};

} // namespace NuroGame
