#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The app's Android side as the desktop stands it in: the bridge class's static methods, the package
// manager and the current activity. Opening an app, a URL or a store page is recorded, never carried out,
// so nothing leaves the machine; tests script what is installed and what the system allows.
class AndroidBridge {
public:
    struct PackageInfo {
        std::string name;
        int versionCode = 0;
    };
    struct Activity {
        std::string packageName;
    };
    struct Call {
        std::string method;
        std::string argument;
        bool operator==(const Call &) const = default;
    };

    // The bridge class.
    static bool OneKeyGroupAndroid(const std::string &key);
    static bool CanDrawOverlays();
    static void RequestAlertWindowPermission();
    static void CallAppAndroid(const std::string &uri);
    static void TurnToStoreUpdate();
    static void OpenUrl(const std::string &url);

    // The package manager: none for an unknown name; throws std::runtime_error when told to fail.
    static std::optional<PackageInfo> GetPackageInfo(const std::string &name, int flags);
    // The running app's activity; the same object on every call.
    static Activity *CurrentActivity();
    // The UI thread is the game's own here: the runnable runs at once.
    static void RunOnUiThread(const std::function<void()> &runnable);

    static void InstallPackage(const std::string &name, int versionCode = 1);
    // Whether the system grants the overlay permission when it is requested.
    static void SetOverlayAnswer(bool grant);
    static void SetGroupJoinAvailable(bool available);
    static void FailPackageQueries(bool fail);
    static const std::vector<Call> &Calls();
    static void Reset();
};

} // namespace host
