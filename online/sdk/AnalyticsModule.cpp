/*
 * Turns the game's analytics calls into uniform Call records and sends them through
 * AnalyticsFacade, which records each one and, while this module is registered, gives it back to
 * ToSdk for delivery to the build's SDK. The sending methods and ToSdk are therefore two halves of
 * one format: the method name and the use of the fields must agree on both sides. Step adds gating
 * on top, by stored keys for once-only events and by a per-process map for numbered funnels.
 */
#include "online/sdk/AnalyticsModule.h"

#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "online/account/AccountModule.h"
#include "online/live/MonthlyModule.h"
#include "online/live/WeeklyModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/SDKMap.h"

#include <cstdio>

namespace NuroGame {
namespace {

using Call = AnalyticsFacade::Call;

} // namespace

// Picks the SDK call by the record's method name. A name that matches no branch is dropped without
// an error, so a new kind of report needs a branch here as well as its sender. Without an SDK in
// the build nothing is delivered, though the facade has already recorded the call.
void AnalyticsModule::ToSdk(const Call &call) {
    iAnalytics *sdk = SDKMap::Analytics();
    if (!sdk)
        return;
    const std::string &m = call.method;
    if (m == "OnEvent")
        sdk->OnEvent(call.text, call.params);
    else if (m == "Value")
        sdk->OnEvent(call.text, {{call.reason, call.value}});
    else if (m == "OnReward")
        sdk->OnReward(call.value, call.text);
    else if (m == "OnPurchase")
        sdk->OnPurchase(call.text, call.count, call.value);
    else if (m == "SetAccount")
        sdk->SetAccount(call.text, call.reason);
    else if (m == "OnChargeRequest")
        sdk->OnChargeRequest(call.text, call.params.value("iAPID", ""), call.params.value("payAmount", 0.0f),
                             call.params.value("payUnit", ""), call.params.value("getAmount", 0.0),
                             call.params.value("payChannelType", ""));
    else if (m == "OnChargeSuccess")
        sdk->OnChargeSuccess(call.text);
    else if (m == "UserLevel")
        sdk->UserLevel(call.value);
    else if (m == "StartStage")
        sdk->StartStage(call.value);
    else if (m == "EndStage")
        sdk->EndStage(call.value != 0);
}

namespace {

// Two is the least width, not a limit: 3 gives "03", 12 gives "12" and 100 stays "100".
std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The practice level without making the practice module just to read it.
int PracticeLevel() {
    // The world is checked first, so the root is not asked for when no scene world exists; the
    // level then reads as 0.
    RootModule *root = host::World::Current() ? RootModule::Instance() : nullptr;
    return root && root->HasModule<PlayerModule>() ? root->GetModule<PlayerModule>()->Practice() : 0;
}

// Works for any card module with Instance and VipLeft; a missing world or card counts as nothing
// left.
template <class Card> int VipLeft() {
    Card *card = host::World::Current() ? Card::Instance() : nullptr;
    return card ? card->VipLeft() : 0;
}

} // namespace

AnalyticsModule *AnalyticsModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<AnalyticsModule>() : nullptr;
}

// Starts the SDK with the account's channel number as text, or "0" when there is no account
// module.
void AnalyticsModule::Init() {
    AccountModule *account = AccountModule::Instance();
    if (iAnalytics *sdk = SDKMap::Analytics())
        sdk->InitSDK(std::to_string(account ? account->ChannelID() : 0));
}

void AnalyticsModule::SetAccount(const std::string &accountID, const std::string &accountName) {
    AnalyticsFacade::Send({"SetAccount", accountID, accountName});
}

void AnalyticsModule::OnChargeRequest(const std::string &orderID, const std::string &iAPID, float payAmount,
                                      const std::string &payUnit, double getAmount, const std::string &payChannelType) {
    // The values without a field of their own travel in params. ToSdk reads them back by these
    // same keys and falls back to a default when one is absent, so a key renamed on one side only
    // would silently send blanks or zeros.
    AnalyticsFacade::Send({"OnChargeRequest",
                           orderID,
                           "",
                           0,
                           0,
                           {{"iAPID", iAPID},
                            {"payAmount", payAmount},
                            {"payUnit", payUnit},
                            {"getAmount", getAmount},
                            {"payChannelType", payChannelType}}});
}

void AnalyticsModule::OnChargeSuccess(const std::string &orderID) {
    AnalyticsFacade::Send({"OnChargeSuccess", orderID, ""});
}

void AnalyticsModule::OnReward(int value, const std::string &reason) {
    AnalyticsFacade::OnReward(value, reason);
}

void AnalyticsModule::OnPurchase(const std::string &reason, int count, int value) {
    AnalyticsFacade::OnPurchase(reason, count, value);
}

void AnalyticsModule::OnEvent(const std::string &key, const nlohmann::json &values) {
    AnalyticsFacade::OnEvent(key, values);
}

void AnalyticsModule::UserLevel(int level) {
    AnalyticsFacade::Send({"UserLevel", "", "", 0, level});
}

void AnalyticsModule::StartStage(int stage) {
    AnalyticsFacade::Send({"StartStage", "", "", 0, stage});
}

// The outcome travels as 1 or 0 in the value field, and ToSdk turns any nonzero value back into
// true.
void AnalyticsModule::EndStage(bool success) {
    AnalyticsFacade::Send({"EndStage", "", "", 0, success ? 1 : 0});
}

void AnalyticsModule::Event(const std::string &key) {
    OnEvent(key, nlohmann::json::object());
}

void AnalyticsModule::Event(const std::string &key, int val) {
    OnEvent(key, {{"value", val}});
}

// Adds one entry per flag that is set, beside the fixed "value". Levels, stars and heroes go as
// text and the two cards as "True" or "False". With val 3, only version and vip set and 5 left on
// the monthly card, the event holds value 3, the app version and vip "True".
void AnalyticsModule::EventWithData(const std::string &key, int val, bool version, bool practicelv, bool maxstar,
                                    bool heronow, bool vip, bool week) {
    nlohmann::json values = {{"value", val}};
    // The profile is fetched only for the two flags that read it; when it is missing they report
    // "0".
    DataModule *data = (maxstar || heronow) ? DataModule::Instance() : nullptr;
    if (version)
        values["version"] = ConfigModule::AppVersion();
    if (practicelv)
        values["practicelv"] = std::to_string(PracticeLevel());
    if (maxstar)
        values["star"] = std::to_string(data ? data->LevelStarMax() : 0);
    if (heronow)
        values["hero"] = std::to_string(data ? data->CurrentHero() : 0);
    if (vip)
        values["vip"] = VipLeft<MonthlyModule>() > 0 ? "True" : "False";
    if (week)
        values["week"] = VipLeft<WeeklyModule>() > 0 ? "True" : "False";
    OnEvent(key, values);
}

void AnalyticsModule::Value(const std::string &key, const std::string &reason, int delta) {
    AnalyticsFacade::Value(key, reason, delta);
}

// With onlyfirst, the event goes out once per stored key, and not at all when the store holds
// "gid". Only the key's presence matters, not the 0 saved under it. Event "home" with step "open"
// is stored as "Analytics-home-open" but sent as "homeopen".
void AnalyticsModule::Step(bool onlyfirst, const std::string &eventname, const std::string &stepname) {
    if (onlyfirst) {
        auto &store = host::KeyValueStore::Default();
        std::string key = "Analytics-" + eventname + "-" + stepname;
        if (store.HasKey(key) || store.HasKey("gid"))
            return;
        store.SetInt(key, 0);
    }
    OnEvent(eventname + stepname, {{"version", ConfigModule::AppVersion()}});
}

// Sends a numbered step only when it directly follows the last one sent. For "home", the calls 0,
// 1, 2 send home00, home01 and home02; a following 4 ends the run, and 3 then sends nothing until
// a new 0. Repeating a step ends the run too. The onlyfirst flag is looked at for step 0 alone.
void AnalyticsModule::Step(bool onlyfirst, const std::string &eventname, int stepindex) {
    if (stepindex == 0) {
        if (onlyfirst) {
            auto &store = host::KeyValueStore::Default();
            std::string key = "Analytics-" + eventname;
            if (store.HasKey(key) || store.HasKey("gid")) {
                // Forgets any earlier run, so that the steps after this suppressed 0 are not taken
                // for its continuation.
                steps.erase(eventname);
                return;
            }
            store.SetInt(key, 0);
        }
        SendStep(eventname, 0);
        return;
    }
    auto it = steps.find(eventname);
    if (it == steps.end() || stepindex != it->second + 1) {
        if (it != steps.end())
            steps.erase(it);
        return;
    }
    SendStep(eventname, stepindex);
}

void AnalyticsModule::SendStep(const std::string &eventname, int stepindex) {
    // Step compares the next index with this entry, which makes it the one place where a funnel
    // moves forward.
    steps[eventname] = stepindex;
    OnEvent(eventname + TwoDigits(stepindex), {{"version", ConfigModule::AppVersion()}});
}

int AnalyticsModule::LastStep(const std::string &eventname) const {
    auto it = steps.find(eventname);
    return it == steps.end() ? -1 : it->second;
}

} // namespace NuroGame
