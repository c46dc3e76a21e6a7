#pragma once
#include "core/cost/CostReason.h"
#include "gear/items/ItemObj.h"

#include <functional>
#include <string>

namespace NuroGame {

// What mail, check-in, cards, replenishment, gift codes and the notice board reach in modules built
// elsewhere. Owners fill these in; an empty hook is a neutral answer: rewards go through the item module
// without the hero's fly-in, the app version reads from the server link's environment, a gift code is
// redeemed through the server link directly and a replenishment delivers nothing.
struct LiveEnvironment {
    // Creature.GetDropList on the view creature.
    std::function<void(const ItemObjList &, CostReason)> heroGrant;
    // The running app's version ("1.2.0").
    std::function<std::string()> appVersion;
    // TolvekAccountModule.RedeemGift (code).
    std::function<void(const std::string &)> redeemGift;
    // TolvekAccountModule.GetPayReward with a PayExtra of goods id, name, value and a fresh order id.
    std::function<void(const std::string &goodsID, const std::string &name, int value)> payReward;

    static LiveEnvironment &Current();
    static void Reset();

    void Grant(const ItemObjList &list, CostReason reason) const;
    std::string AppVersion() const;
};

} // namespace NuroGame
