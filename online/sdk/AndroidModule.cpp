/*
 * Reaches the app's activity and UI thread through the host's Android bridge.
 */
#include "online/sdk/AndroidModule.h"

#include "base/registry/RootModule.h"

namespace NuroGame {

AndroidModule *AndroidModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<AndroidModule>() : nullptr;
}

host::AndroidBridge::Activity *AndroidModule::GetActivity() {
    // Only a found activity is kept: after a null answer the next call asks again.
    if (!currentActivity)
        currentActivity = host::AndroidBridge::CurrentActivity();
    return currentActivity;
}

void AndroidModule::RunOnUIThread(const std::function<void()> &runnable) {
    GetActivity();
    host::AndroidBridge::RunOnUiThread(runnable);
}

} // namespace NuroGame
