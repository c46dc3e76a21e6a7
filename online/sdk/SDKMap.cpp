/*
 * Maps each SDK interface to the registered module behind it, looked up through RootModule at the
 * time of the call. Without a root the accessors give null and SDKs gives an empty list. The ad
 * choice is one value shared by the whole process.
 */
#include "online/sdk/SDKMap.h"

#include "base/registry/RootModule.h"
#include "online/account/ChannelSDKModule.h"
#include "online/sdk/AdModuleEmpty.h"
#include "online/sdk/AdModuleLocal.h"
#include "online/sdk/AnalyticsSDKModule.h"
#include "online/sdk/CrashReportModule.h"

namespace NuroGame {
namespace {

SDKMap::AdProvider &Provider() {
    static SDKMap::AdProvider provider = SDKMap::AdProvider::Empty;
    return provider;
}

} // namespace

iAccount *SDKMap::Account() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ChannelSDKModule>() : nullptr;
}

iAnalytics *SDKMap::Analytics() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<AnalyticsSDKModule>() : nullptr;
}

iAd *SDKMap::Ad() {
    RootModule *root = RootModule::Instance();
    if (!root)
        return nullptr;
    // Read on each call, so SetAdProvider affects the next Ad() and not a pointer fetched earlier.
    if (Provider() == AdProvider::Local)
        return root->GetModule<AdModuleLocal>();
    return root->GetModule<AdModuleEmpty>();
}

std::vector<iSDK *> SDKMap::SDKs() {
    std::vector<iSDK *> list;
    RootModule *root = RootModule::Instance();
    // A missing module is left out, so the list holds no null entries.
    if (root)
        if (auto *crash = root->GetModule<CrashReportModule>())
            list.push_back(crash);
    return list;
}

void SDKMap::SetAdProvider(AdProvider provider) {
    Provider() = provider;
}

SDKMap::AdProvider SDKMap::CurrentAdProvider() {
    return Provider();
}

} // namespace NuroGame
