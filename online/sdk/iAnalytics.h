/*
 * Declares the calls by which the game reports accounts, charges, rewards, purchases and stages,
 * leaving their handling to the implementation.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace NuroGame {

// The analytics SDK as the game sees it; the build picks the implementation (SDKMap::Analytics).
class iAnalytics {
public:
    virtual ~iAnalytics() = default;
    virtual void InitSDK(const std::string &channel) = 0;
    virtual void SetAccount(const std::string &accountID, const std::string &accountName) = 0;
    virtual void OnChargeRequest(const std::string &orderID, const std::string &iAPID, float payAmount,
                                 const std::string &payUnit, double getAmount, const std::string &payChannelType) = 0;
    // Carries only the order id, so it must be the one given to OnChargeRequest for the two to be
    // matched.
    virtual void OnChargeSuccess(const std::string &orderID) = 0;
    virtual void OnReward(int value, const std::string &reason) = 0;
    virtual void OnPurchase(const std::string &reason, int count, int value) = 0;
    virtual void OnEvent(const std::string &key, const nlohmann::json &values) = 0;
    virtual void UserLevel(int level) = 0;
    virtual void StartStage(int stage) = 0;
    // No stage number is passed; an implementation that needs it must remember StartStage's.
    virtual void EndStage(bool success) = 0;
};

} // namespace NuroGame
