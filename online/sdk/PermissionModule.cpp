/*
 * Gathers the permissions the game and its ad provider need, requests them through the host and
 * passes the results to the caller's callback. The needed list is a member that carries over
 * between requests, while the optional one is built afresh each time.
 */
#include "online/sdk/PermissionModule.h"

#include "base/registry/RootModule.h"
#include "online/sdk/NuroExtern.h"
#include "online/sdk/SDKMap.h"

#include <algorithm>

namespace NuroGame {

PermissionModule *PermissionModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PermissionModule>() : nullptr;
}

// The three names are appended on every call, and the merge below removes the repeats: a second
// request starts with them, adds them again and still ends with one of each.
void PermissionModule::RequestNes(const Done &callback) {
    permission.push_back("android.permission.WRITE_EXTERNAL_STORAGE");
    permission.push_back("android.permission.READ_EXTERNAL_STORAGE");
    permission.push_back("android.permission.READ_PHONE_STATE");
    std::vector<std::string> extra;
    if (iAd *ad = SDKMap::Ad())
        extra = ad->GetNesPermissions();
    // The union keeps first occurrences in order, so a second request asks nothing twice.
    std::vector<std::string> merged;
    for (const auto *list : {&permission, &extra})
        for (const auto &name : *list)
            if (std::find(merged.begin(), merged.end(), name) == merged.end())
                merged.push_back(name);
    permission = std::move(merged);

    // Neither can be asked at run time: the overlay has its own settings page, the other is never granted.
    bool overlay = false;
    // The merge left at most one copy, so a single erase is enough. An ad provider that names the
    // overlay brings it back on the next request.
    if (auto it = std::find(permission.begin(), permission.end(), SystemAlertWindow); it != permission.end()) {
        overlay = true;
        permission.erase(it);
    }
    if (auto it = std::find(permission.begin(), permission.end(), WriteSettings); it != permission.end())
        permission.erase(it);

    Results results = host::Permissions::Request(permission);
    // The overlay page opens after the normal request and only if drawing is not yet allowed; its
    // outcome is not part of the results.
    if (overlay && !NuroExtern::CanDrawOverlays())
        NuroExtern::RequestAlertWindowPermission();
    if (callback)
        callback(results);
}

void PermissionModule::RequestOpt(const Done &callback) {
    std::vector<std::string> optional;
    if (iAd *ad = SDKMap::Ad())
        optional = ad->GetOptPermissions();
    // An empty optional tells the callback that nothing was asked, as distinct from a request that
    // came back with results.
    if (optional.empty()) {
        if (callback)
            callback(std::nullopt);
        return;
    }
    Results results = host::Permissions::Request(optional);
    if (callback)
        callback(results);
}

} // namespace NuroGame
