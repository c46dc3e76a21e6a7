/*
 * Configures and starts the host's crash reporting, and later replaces the default user id with
 * the account's.
 */
#include "online/sdk/CrashReportModule.h"

#include "core/config/ConfigModule.h"
#include "host/platform/CrashReportService.h"
#include "online/sdk/SDK_Configs.h"

namespace NuroGame {

void CrashReportModule::InitSDK(const std::string &channel, const std::string &defaultUserID) {
    host::CrashReportService::Config config;
    config.channel = channel;
    config.version = channel + "@" + ConfigModule::AppVersion();
    config.userId = defaultUserID;
    config.startDelaySeconds = 0;
    // Configured before Start, so the service has these values when it starts.
    host::CrashReportService::Configure(config);
    host::CrashReportService::Start(ChannelConfigs::CrashReportID());
}

void CrashReportModule::SetAccount(const std::string &accountID) {
    host::CrashReportService::SetUserId(accountID);
}

} // namespace NuroGame
