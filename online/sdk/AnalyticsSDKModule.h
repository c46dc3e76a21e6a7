/*
 * Declares the adapter that implements iAnalytics on the host's analytics service, keeping just
 * enough state to tie a level to an account and a stage's end to its start.
 */
#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/sdk/iAnalytics.h"

namespace NuroGame {

// The build's analytics adapter over the host's analytics SDK.
class AnalyticsSDKModule : public host::Component, public BaseModule, public iAnalytics {
public:
    void Init() override {}
    void OnDestroy() override;

    void InitSDK(const std::string &channel) override;
    void SetAccount(const std::string &accountID, const std::string &accountName) override;
    void OnChargeRequest(const std::string &orderID, const std::string &iAPID, float payAmount,
                         const std::string &payUnit, double getAmount, const std::string &payChannelType) override;
    void OnChargeSuccess(const std::string &orderID) override;
    void OnReward(int value, const std::string &reason) override;
    void OnPurchase(const std::string &reason, int count, int value) override;
    void OnEvent(const std::string &key, const nlohmann::json &values) override;
    void UserLevel(int level) override;
    void StartStage(int stage) override;
    void EndStage(bool success) override;

    int StageID() const { return stageID; }

private:
    // True while the service's last answer to SetAccount was a yes; OnDestroy resets it.
    bool account = false;
    // Set by StartStage and left unchanged by EndStage, so it still names the last stage after
    // that stage has ended.
    int stageID = 0;
};

} // namespace NuroGame
