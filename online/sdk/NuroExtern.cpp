/*
 * Hands the game's platform requests to the host's Android bridge, nearly all unchanged.
 * InstalledApp alone adds handling of its own, turning failures into a plain no; what the bridge
 * throws in the other calls reaches the caller.
 */
#include "online/sdk/NuroExtern.h"

#include "host/platform/AndroidBridge.h"

#include <exception>

namespace NuroGame {

using host::AndroidBridge;

bool NuroExtern::OneKeyGroup(const std::string &, const std::string &, const std::string &androidkey) {
    return AndroidBridge::OneKeyGroupAndroid(androidkey);
}

bool NuroExtern::CanDrawOverlays() {
    return AndroidBridge::CanDrawOverlays();
}

void NuroExtern::RequestAlertWindowPermission() {
    AndroidBridge::RequestAlertWindowPermission();
}

bool NuroExtern::InstalledApp(const std::string &packageName) {
    if (packageName.empty())
        return false;
    try {
        // Only the presence of a result counts; the package details are not read.
        return AndroidBridge::GetPackageInfo(packageName, 0).has_value();
    } catch (const std::exception &) {
        // Any failure of the package manager reads as "not installed": the caller then opens the web page.
        return false;
    }
}

void NuroExtern::CallApp(const std::string &uri) {
    AndroidBridge::CallAppAndroid(uri);
}

void NuroExtern::OpenURL(const std::string &url) {
    AndroidBridge::OpenUrl(url);
}

} // namespace NuroGame
