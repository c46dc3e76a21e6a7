/*
 * Grants a rewarded video's prize, either at once for a no-ad voucher or after the provider
 * reports a finished show. InitSDK has to run first, since it registers the Callback through which
 * provider events arrive. ShowRewardBasedVideo stores one pending action and its reason, mutes the
 * game and starts a timer; Callback ends the mute and runs the action on success. Only one action
 * is held, so a new video replaces the one still waiting.
 */
#include "online/sdk/AdModule.h"

#include "base/registry/RootModule.h"
#include "core/audio/AudioModule.h"
#include "core/profile/DataModule.h"
#include "host/scene/Ref.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/SDKMap.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

AdModule *AdModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<AdModule>() : nullptr;
}

std::string AdModule::ReasonName(AdReason reason) {
    switch (reason) {
    case AdReason::TV:
        return "TV";
    case AdReason::Store:
        return "Store";
    case AdReason::Relive:
        return "Relive";
    case AdReason::ResultDoubleDice:
        return "ResultDoubleDice";
    case AdReason::PP:
        return "PP";
    case AdReason::Remake:
        return "Remake";
    case AdReason::MainBox:
        return "MainBox";
    }
    // Reached only for a value outside the enum, such as 9, which gives "9". None and Express are
    // aliases of MainBox and return its name.
    return std::to_string(static_cast<int>(reason));
}

std::string AdModule::EventName(AdEvent event) {
    switch (event) {
    case AdEvent::onInitSuccess:
        return "onInitSuccess";
    case AdEvent::onInitFailed:
        return "onInitFailed";
    case AdEvent::onLoadSuccess:
        return "onLoadSuccess";
    case AdEvent::onLoadFailed:
        return "onLoadFailed";
    case AdEvent::onShowSuccess:
        return "onShowSuccess";
    case AdEvent::onShowFailed:
        return "onShowFailed";
    }
    return "onUnknown";
}

void AdModule::InitSDK() {
    iAd *ad = SDKMap::Ad();
    if (!ad)
        return;
    RootModule *root = RootModule::Instance();
    // HasModule is asked first, and the user id stays empty when there is no server module.
    std::string gid = root && root->HasModule<ServerModule>() ? root->GetModule<ServerModule>()->Gid : "";
    ad->SetUser(gid);
    // The provider outlives a logout; events for a destroyed facade are dropped.
    host::Ref<AdModule> self(this);
    ad->InitSDK([self](AdEvent event, const std::string &data) {
        if (self)
            self->Callback(event, data);
    });
}

// The reason has no influence on the answer. A voucher is enough even without a provider, matching
// the order in which ShowRewardBasedVideo tries the two.
bool AdModule::ReadyReward(AdReason) {
    DataModule *data = DataModule::Instance();
    if (data && data->Noad() > 0)
        return true;
    iAd *ad = SDKMap::Ad();
    if (ad && ad->Ready())
        return true;
    if (auto *log = ServerLogModule::Instance())
        log->PushRecord(std::vector<int>{9, 9});
    return false;
}

void AdModule::ShowRewardBasedVideo(AdReason adReason, RewardAction action) {
    int code = static_cast<int>(adReason);
    ServerLogModule *log = ServerLogModule::Instance();
    AnalyticsModule *analytics = AnalyticsModule::Instance();
    nlohmann::json reasonMap = {{"reason", ReasonName(adReason)}};
    if (log)
        log->PushRecord("[9-5]", {9, 5, code});
    if (analytics)
        analytics->OnEvent(AnalyticsModule::AdStart, reasonMap);

    DataModule *data = DataModule::Instance();
    if (data && data->Noad() > 0) {
        if (log)
            log->PushRecord("[9-6]", {9, 6, code});
        // The voucher is spent before the action runs, so an action that reads the voucher count
        // sees the new value. This path runs the action before returning, and neither mutes the
        // game nor raises the ad count.
        data->SetNoad(data->Noad() - 1);
        if (action)
            action(adReason, true);
        if (analytics)
            analytics->OnEvent(AnalyticsModule::AdNoad, reasonMap);
        return;
    }

    // Both are members because the result arrives later through Callback, which carries an event
    // but no reason.
    raction = std::move(action);
    reason = adReason;
    if (auto *audio = AudioModule::Instance())
        audio->SetPlayingAd(true);
    StopMute();
    muteRoutine = StartRoutine(MuteWait());
    // The empty provider answers inside ShowReward, so everything above must already be in place.
    if (iAd *ad = SDKMap::Ad())
        ad->ShowReward(code);
}

host::Routine AdModule::MuteWait() {
    // An upper limit on the mute: if no show event comes within 30 real seconds, the sound returns
    // by itself. The pending action is kept, so a later success still pays out.
    co_await host::WaitRealSeconds{MuteSeconds};
    // Clearing the id marks the mute as over, so a later StopMute neither stops a finished routine
    // nor touches the audio.
    muteRoutine = 0;
    if (auto *audio = AudioModule::Instance())
        audio->SetPlayingAd(false);
}

void AdModule::StopMute() {
    // Zero means no mute is running, which is normal when the timer ran out before the show event
    // arrived.
    if (muteRoutine == 0)
        return;
    StopRoutine(muteRoutine);
    muteRoutine = 0;
    if (auto *audio = AudioModule::Instance())
        audio->SetPlayingAd(false);
}

void AdModule::Callback(AdEvent adevent, const std::string &data) {
    switch (adevent) {
    case AdEvent::onShowSuccess: {
        if (auto *log = ServerLogModule::Instance())
            log->PushRecord("[9-7]", {9, 7, static_cast<int>(reason)});
        StopMute();
        // Counts each success event, even when no action is waiting.
        if (DataModule *profile = DataModule::Instance())
            profile->SetAdNumber(profile->AdNumber() + 1);
        if (raction) {
            // Dropped before the call, so a second success for the same video grants nothing.
            RewardAction action = std::move(raction);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly.
            // Because this happens before the call, an action that starts another video keeps the
            // newly stored one.
            raction = nullptr;
            action(reason, true);
            if (auto *analytics = AnalyticsModule::Instance())
                analytics->OnEvent(AnalyticsModule::AdShowSuccess, {{"reason", ReasonName(reason)}});
        }
        break;
    }
    case AdEvent::onShowFailed:
        StopMute();
        ReportError(adevent, data);
        break;
    case AdEvent::onInitFailed:
    case AdEvent::onLoadFailed:
        ReportError(adevent, data);
        break;
    case AdEvent::onInitSuccess:
    // Loading needs no bookkeeping here, since ReadyReward asks the provider directly each time.
    case AdEvent::onLoadSuccess:
        break;
    }
}

void AdModule::ReportError(AdEvent adevent, const std::string &data) {
    if (auto *log = ServerLogModule::Instance())
        log->PushError(EventName(adevent) + data);
}

} // namespace NuroGame
