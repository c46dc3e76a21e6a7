#pragma once
#include <string>

namespace NuroGame {

// The game's calls into the app's Android part.
struct NuroExtern {
    // Only the Android key is used: the game ships on Android alone.
    static bool OneKeyGroup(const std::string &groupuin, const std::string &iOSkey, const std::string &androidkey);
    static bool CanDrawOverlays();
    static void RequestAlertWindowPermission();
    // False for an empty or unknown name, and when the package manager fails.
    static bool InstalledApp(const std::string &packageName);
    static void CallApp(const std::string &uri);
    static void OpenURL(const std::string &url);
    static int GetInitStatus() { return 0; }
    static int InitAccountSDK() { return 0; }
};

} // namespace NuroGame
