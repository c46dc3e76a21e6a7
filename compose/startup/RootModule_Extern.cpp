#include "compose/startup/RootModule_Extern.h"

#include "base/registry/RootModule.h"
#include "combat/enemies/BehaviorTreeModule.h"
#include "compose/startup/DeviceModule.h"
#include "core/audio/AudioModule.h"
#include "core/economy/PPModule.h"
#include "core/locale/LocalModule.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "gear/economy/MainBoxModule.h"
#include "host/loop/Application.h"
#include "host/store/KeyValueStore.h"
#include "online/account/AccountModule.h"
#include "online/live/CheckinModule.h"
#include "online/live/ReplenishmentModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/OtherSDKsModule.h"

namespace NuroGame {

void RootModule_Extern::InitModules(RootModule *root) {
    if (!root)
        return;
    root->GetModule<DeviceModule>();
    // Its creation starts the server-clock synchronisation.
    root->GetModule<TimeModule>();
    host::Application::SetSleepTimeout(SleepTimeoutSeconds);
    root->GetModule<LocalModule>();
    root->GetModule<AdModule>();
    root->GetModule<AudioModule>();
    root->GetModule<CheckinModule>();
    root->GetModule<ReplenishmentModule>();
    // Its creation prepares the behaviour trees the enemy rosters name.
    root->GetModule<BehaviorTreeModule>();

    std::string gid = host::KeyValueStore::Default().GetString("gid");
    auto *sdks = root->GetModule<OtherSDKsModule>();
    AccountModule *account = root->GetModule<AccountModule>();
    int channel = account ? account->ChannelID() : 0;
    if (sdks)
        sdks->InitSDKs(std::to_string(channel), "old" + gid);
    root->GetModule<AnalyticsModule>();

    // A retry of the chain in the same registry life registers them again: replace, do not stack. The
    // refills bring PP and the main chest only up to their caps; buying and rewards go over them elsewhere.
    if (auto *refills = root->GetModule<TimeOnlineModule>()) {
        refills->RemoveCallback(TimeOnlineModule::PP);
        refills->AddCallback(TimeOnlineModule::PP, [](int n) {
            if (PPModule *pp = PPModule::Instance())
                pp->AddOnePP(n);
        });
        refills->RemoveCallback(TimeOnlineModule::MainBox);
        refills->AddCallback(TimeOnlineModule::MainBox, [](int n) {
            if (MainBoxModule *box = MainBoxModule::Instance())
                box->AddOne(n);
        });
    }
}

} // namespace NuroGame
