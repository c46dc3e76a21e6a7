/*
 * Creates the start-up modules on the given registry in a fixed order, running the hooks of
 * StartupEnvironment in between for modules owned elsewhere. The account step yields a channel
 * number, which goes into the SDK initialisation together with the stored gid. At the end the two
 * refill hooks are attached to TimeOnlineModule.
 */
#include "core/startup/RootModule_Extern.h"

#include "core/audio/AudioModule.h"
#include "core/locale/LocalModule.h"
#include "core/registry/RootModule.h"
#include "core/startup/DeviceModule.h"
#include "core/startup/StartupEnvironment.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "host/loop/Application.h"
#include "host/store/KeyValueStore.h"
#include "online/account/AccountModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/OtherSDKsModule.h"

namespace NuroGame {

void RootModule_Extern::InitModules(RootModule *root) {
    if (!root)
        return;
    auto &env = StartupEnvironment::Current();
    root->GetModule<DeviceModule>();
    // Its creation starts the server-clock synchronisation.
    root->GetModule<TimeModule>();
    host::Application::SetSleepTimeout(SleepTimeoutSeconds);
    root->GetModule<LocalModule>();
    root->GetModule<AdModule>();
    root->GetModule<AudioModule>();
    if (env.checkin)
        env.checkin(*root);
    if (env.replenishment)
        env.replenishment(*root);
    if (env.behaviorTree)
        env.behaviorTree(*root);

    std::string gid = host::KeyValueStore::Default().GetString("gid");
    auto *sdks = root->GetModule<OtherSDKsModule>();
    AccountModule *account = root->GetModule<AccountModule>();
    // The hook's answer wins over the module's own ChannelID, and with neither the channel is 0.
    // This has to come before InitSDKs, which takes the number as text: channel 7 and gid "42"
    // arrive as "7" and "old42".
    int channel = env.account ? env.account(*root) : account ? account->ChannelID() : 0;
    if (sdks)
        sdks->InitSDKs(std::to_string(channel), "old" + gid);
    root->GetModule<AnalyticsModule>();

    // A retry of the chain in the same registry life registers them again: replace, do not stack.
    if (auto *refills = root->GetModule<TimeOnlineModule>()) {
        // Removal happens only when a replacement is at hand, so an unset hook leaves whatever is
        // registered for that kind in place.
        if (env.addOnePP) {
            refills->RemoveCallback(TimeOnlineModule::PP);
            refills->AddCallback(TimeOnlineModule::PP, env.addOnePP);
        }
        if (env.addOneMainBox) {
            refills->RemoveCallback(TimeOnlineModule::MainBox);
            refills->AddCallback(TimeOnlineModule::MainBox, env.addOneMainBox);
        }
    }
}

} // namespace NuroGame
