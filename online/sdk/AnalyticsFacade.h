#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace NuroGame {

// Where every analytics report of the game passes: each call is recorded (the developer panel and tests
// read them back) and, while the analytics module lives, handed to the build's analytics SDK. A report
// never fails toward the caller.
class AnalyticsFacade {
public:
    struct Call {
        // "OnReward", "OnPurchase", "Value", "OnEvent", "SetAccount", "OnChargeRequest", "OnChargeSuccess",
        // "UserLevel", "StartStage" or "EndStage"
        std::string method;
        std::string text;   // the reason (OnReward, OnPurchase), the event key (Value, OnEvent), the account or
                            // order id
        std::string reason; // Value: the parameter name; SetAccount: the account name
        int count = 0;      // OnPurchase: the count
        int value = 0;      // the amount, the delta, the level, the stage or (EndStage) 1 for success
        nlohmann::json params = nlohmann::json::object(); // OnEvent's map; OnChargeRequest's other values
        bool operator==(const Call &) const = default;
    };

    // Diamonds gained.
    static void OnReward(int value, const std::string &reason);
    // Diamonds spent: item = the reason name.
    static void OnPurchase(const std::string &reason, int count, int value);
    // One event named key with one parameter named reason holding delta (gold uses the key "gold").
    static void Value(const std::string &key, const std::string &reason, int delta);
    static void OnEvent(const std::string &key, const nlohmann::json &params);
    static void Send(Call call);

    static const std::vector<Call> &Calls();
    static void Clear();
};

} // namespace NuroGame
