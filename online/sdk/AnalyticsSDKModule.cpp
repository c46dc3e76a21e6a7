/*
 * Translates the analytics interface into calls on the host's AnalyticsService, mostly as a report
 * with a kind, an identifying text and a JSON map of details. Two pieces of state link separate
 * calls: whether the service accepted an account, which gates the level and the cleanup, and the
 * stage last begun, which names the stage when it ends.
 */
#include "online/sdk/AnalyticsSDKModule.h"

#include "host/platform/AnalyticsService.h"
#include "online/sdk/SDK_Configs.h"

namespace NuroGame {

using host::AnalyticsService;

// Drops the account only if this module had set one, then clears the flag so that a later
// UserLevel sends nothing.
void AnalyticsSDKModule::OnDestroy() {
    if (account)
        AnalyticsService::DropAccount();
    account = false;
}

void AnalyticsSDKModule::InitSDK(const std::string &channel) {
    AnalyticsService::Start(ChannelConfigs::AnalyticsAppID(), channel);
}

// The service's answer decides the flag: a refused id gets no name, and it also clears the flag
// left by an earlier accepted account.
void AnalyticsSDKModule::SetAccount(const std::string &accountID, const std::string &accountName) {
    account = AnalyticsService::SetAccount(accountID);
    if (account)
        AnalyticsService::SetAccountName(accountName);
}

void AnalyticsSDKModule::OnChargeRequest(const std::string &orderID, const std::string &iAPID, float payAmount,
                                         const std::string &payUnit, double getAmount,
                                         const std::string &payChannelType) {
    AnalyticsService::Report("charge_request", orderID,
                             {{"iapId", iAPID},
                              {"payAmount", payAmount},
                              {"payUnit", payUnit},
                              {"getAmount", getAmount},
                              {"payChannelType", payChannelType}});
}

void AnalyticsSDKModule::OnChargeSuccess(const std::string &orderID) {
    AnalyticsService::Report("charge_success", orderID, nlohmann::json::object());
}

void AnalyticsSDKModule::OnReward(int value, const std::string &reason) {
    AnalyticsService::Report("reward", reason, {{"value", value}});
}

void AnalyticsSDKModule::OnPurchase(const std::string &reason, int count, int value) {
    AnalyticsService::Report("purchase", reason, {{"count", count}, {"value", value}});
}

void AnalyticsSDKModule::OnEvent(const std::string &key, const nlohmann::json &values) {
    AnalyticsService::Report("event", key, values);
}

// A level belongs to an account, so one that arrives before SetAccount has succeeded is dropped,
// not kept for later.
void AnalyticsSDKModule::UserLevel(int level) {
    if (account)
        AnalyticsService::SetAccountLevel(level);
}

void AnalyticsSDKModule::StartStage(int stage) {
    // Kept because EndStage is told only the outcome. After StartStage(12), EndStage(true) reports
    // "mission_completed" for "12".
    stageID = stage;
    AnalyticsService::Report("mission_begin", std::to_string(stage), nlohmann::json::object());
}

// Relies on an earlier StartStage; without one the stage is reported as "0".
void AnalyticsSDKModule::EndStage(bool success) {
    if (success)
        AnalyticsService::Report("mission_completed", std::to_string(stageID), nlohmann::json::object());
    else
        AnalyticsService::Report("mission_failed", std::to_string(stageID), {{"cause", ""}});
}

} // namespace NuroGame
