#pragma once
#include "core/cost/CostReason.h"
#include "gear/items/ItemObj.h"

#include <functional>
#include <string>

namespace NuroGame {

// What the home resources (PP, the main chest), the daily entry counters and the reward queue reach in
// modules built elsewhere: the hero's grant with its fly-in, the run's pickup list, analytics, rewarded
// videos and the mode switch. Their owners fill these in; an empty hook is a neutral answer: rewards are
// granted without the fly-in, nothing is recorded or reported, no video is ready, no mode change happens.
struct EconomyEnvironment {
    // AdModule.AdReason values of the two video offers here.
    static constexpr int AdReasonPP = 4;
    static constexpr int AdReasonMainBox = 6;

    // Creature.GetDropList on Creature.ViewControlCreature.
    std::function<void(const ItemObjList &, CostReason)> heroGrant;
    // FightModule.RecordPickupItemList.
    std::function<void(const ItemObjList &)> recordPickup;
    // AnalyticsModule.Event (key, value).
    std::function<void(const std::string &, int)> analyticsEvent;
    // AnalyticsModule.EventWithData (key, value) with all six context flags on.
    std::function<void(const std::string &, int)> analyticsEventWithData;
    // AdModule.ReadyReward (reason) and AdModule.ShowRewardBasedVideo (reason, done with success).
    std::function<bool(int reason)> adReady;
    std::function<void(int reason, std::function<void(bool)>)> showAd;
    // LogicModule.EnterNext (ProcessType Normal, portal 0): back to the home city.
    std::function<void()> enterHome;

    static EconomyEnvironment &Current();
    // Back to all-empty (tests).
    static void Reset();

    // The hero's grant, or the plain grant through the item module when no hero is wired.
    void Grant(const ItemObjList &list, CostReason reason) const;
    void Event(const std::string &key, int value) const;
    void EventWithData(const std::string &key, int value) const;

    // Fills the hooks of the core and of the item grant that these modules answer: PP items (over the cap),
    // the daily maximum of a counter (EverydayCountData) and the interval of a refill (A_TimeOnlineData).
    // The app calls it once at start.
    static void ConnectEnvironments();
};

} // namespace NuroGame
