#pragma once
#include <functional>
#include <string>
#include <vector>

namespace NuroGame {

// Where game code reports currency events until the analytics module is built: every call is recorded (the
// developer panel and tests read them back) and handed to a forwarder when one is set, so the analytics
// module only has to install itself here. A report never fails toward the caller.
class AnalyticsFacade {
public:
    struct Call {
        std::string method; // "OnReward", "OnPurchase" or "Value"
        std::string text;   // the reason (OnReward, OnPurchase) or the event key (Value)
        std::string reason; // Value: the parameter name
        int count = 0;      // OnPurchase: the count
        int value = 0;      // the amount or the delta
        bool operator==(const Call &) const = default;
    };

    // Diamonds gained.
    static void OnReward(int value, const std::string &reason);
    // Diamonds spent: item = the reason name.
    static void OnPurchase(const std::string &reason, int count, int value);
    // One event named key with one parameter named reason holding delta (gold uses the key "gold").
    static void Value(const std::string &key, const std::string &reason, int delta);

    static const std::vector<Call> &Calls();
    static void Clear();
    // The analytics module's entry; empty clears it.
    static void SetForwarder(std::function<void(const Call &)> forwarder);

private:
    static void Record(Call call);
};

} // namespace NuroGame
