#pragma once
#include "online/account/iAccount.h"
#include "online/sdk/iAd.h"
#include "online/sdk/iAnalytics.h"
#include "online/sdk/iSDK.h"

#include <vector>

namespace NuroGame {

// The build's choice of SDK implementations. Each accessor goes through the module registry, so the
// implementation is made on first use; null while the registry is being torn down.
struct SDKMap {
    enum class AdProvider { Empty, Local };

    // The channel login-and-payment adapter.
    static iAccount *Account();
    static iAnalytics *Analytics();
    // AdModuleEmpty (never ready, succeeds at once), or the local provider that plays timed videos.
    static iAd *Ad();
    // A new list on every read.
    static std::vector<iSDK *> SDKs();

    static void SetAdProvider(AdProvider provider);
    static AdProvider CurrentAdProvider();
};

} // namespace NuroGame
