/*
 * Declares the module through which game code reports rewards, purchases, charges, stages and
 * funnel steps, along with shared event names. The member functions build reports and pass them to
 * AnalyticsFacade, while the static ToSdk is the way back from the facade to the SDK. The step map
 * is the only state held here, and it ends with the module.
 */
#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/sdk/AnalyticsFacade.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace NuroGame {

// The game's analytics over the build's SDK (SDKMap::Analytics). Every report passes through
// AnalyticsFacade, which hands it to the SDK while this module lives; the funnels keep their last step per
// process so only an unbroken run from step 0 is sent.
class AnalyticsModule : public host::Component, public BaseModule {
public:
    // Null when there is no root module, so callers must check it.
    static AnalyticsModule *Instance();
    void Init() override;
    // One recorded report, handed to the build's analytics SDK.
    static void ToSdk(const AnalyticsFacade::Call &call);

    // These texts are sent as they stand. Step also builds its once-only store key from the event
    // name, so changing a name used there makes the old stored key stop counting.
    static constexpr const char *FirstLoginProcess = "FirstLoginProcess";
    static constexpr const char *LoginProcess = "LoginProcess";
    static constexpr const char *Home = "home";
    static constexpr const char *Store = "store";
    static constexpr const char *NoticeBoard = "noticeboard";
    static constexpr const char *ReliveAd = "relive_ad";
    static constexpr const char *ReliveGold = "relive_gold";
    static constexpr const char *CombineSuccess = "combinesuccess";
    static constexpr const char *CombineFail = "combinefail";
    static constexpr const char *GetPushed = "getpushed";
    static constexpr const char *MoneyToday = "moneytoday";
    static constexpr const char *ExpToday = "exptoday";
    static constexpr const char *TowerToday = "towertoday";
    static constexpr const char *TryBuyHero = "trybuyhero";
    static constexpr const char *BoughtHero = "boughthero";
    static constexpr const char *TopStage = "topstage";
    static constexpr const char *MaxLv = "maxlv";
    static constexpr const char *MaxTower = "maxtower";
    static constexpr const char *AdStart = "AdStart";
    static constexpr const char *AdNoad = "AdNoad";
    static constexpr const char *AdShowSuccess = "AdShowSuccess";
    static constexpr const char *HTTPError = "HTTPError";
    static constexpr const char *ProcessFinish = "ProcessFinish";

    void SetAccount(const std::string &accountID, const std::string &accountName);
    // Opens a charge under orderID; OnChargeSuccess carries nothing but that id, so both calls
    // must use the same one.
    void OnChargeRequest(const std::string &orderID, const std::string &iAPID, float payAmount,
                         const std::string &payUnit, double getAmount, const std::string &payChannelType);
    void OnChargeSuccess(const std::string &orderID);
    void OnReward(int value, const std::string &reason);
    void OnPurchase(const std::string &reason, int count, int value);
    // The facade replaces values that are not a JSON object with an empty object, so a bare number
    // or list is lost.
    void OnEvent(const std::string &key, const nlohmann::json &values);
    void UserLevel(int level);
    void StartStage(int stage);
    void EndStage(bool success);
    void Event(const std::string &key);
    void Event(const std::string &key, int val);
    void EventWithData(const std::string &key, int val, bool version, bool practicelv, bool maxstar, bool heronow,
                       bool vip, bool week);
    // Sends delta as the single parameter, named by reason, of the event named by key.
    void Value(const std::string &key, const std::string &reason, int delta);
    // Independent named step: it neither reads nor changes the numbered funnel's progress.
    void Step(bool onlyfirst, const std::string &eventname, const std::string &stepname);
    // Numbered step, counted from 0 without gaps; a call out of order is dropped and ends the run.
    void Step(bool onlyfirst, const std::string &eventname, int stepindex);

    // The funnel's last sent step in this process, -1 when none.
    int LastStep(const std::string &eventname) const;

private:
    void SendStep(const std::string &eventname, int stepindex);

    // Last step sent by event name. An entry exists only while its run is unbroken.
    std::map<std::string, int> steps;
};

} // namespace NuroGame
