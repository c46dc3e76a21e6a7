#pragma once
#include <string>

namespace NuroGame {

// The build's constant settings. Addresses that differ per installation (the content server, the log
// server) come from the settings file first ("content_url", "log_url") and fall back to the game server the
// app talks to, so a local build reaches its own local server and nothing else.
struct SDK_Configs {
    static std::string OSSURL();
    static std::string OSSURLJSON();
    static std::string GetURL(int channel);
    static std::string GetUpdateURL(int channel);
    static std::string GetUpdateURI(int channel);
    static std::string GetAppStorePackageInfo(int channel);
    static std::string PrivacyURL();
    static std::string DefaultLogUrl();

    static constexpr const char *ChannelSDKProductKey = "48160532";
    static constexpr const char *ChannelSDKProductCode = "70582146093817265049381726550413";
    // The protocol version 2.0.6 in three Base64 parts, sealed into the server login.
    static constexpr const char *a = "Mg==";
    static constexpr const char *b = "MA==";
    static constexpr const char *c = "Ng==";
    // The fallback chat group is never offered (the notice board needs the server's group record).
    static constexpr const char *QQGroupUin = "";
    static constexpr const char *QQGroupiOSKey = "";
    static constexpr const char *QQGroupAndroidKey = "";
    // The start-up's local marker: without it the first run wipes the local store.
    static constexpr const char *PublishVersion = "Publish";
    static constexpr const char *TaskTag = "1.9.5";
    static constexpr const char *AnalyticsOSForServer = "android";
    static constexpr int EditorChannelID = 0;
    static constexpr const char *EditorUserID = "your_GID";
    static constexpr bool DebugModule = false;
    static constexpr bool OpenStore = true;
    static constexpr bool ScreenLog = false;
    static constexpr bool ForceChannelID = false;
};

// Build switches and the SDK application ids. The ids may be replaced per installation in the settings file
// ("analytics_app_id", "crash_report_id").
struct ChannelConfigs {
    static constexpr bool BanAd = true;
    static constexpr int OSSIndex = 2;
    static constexpr bool HaveLogout = false;
    static constexpr bool GM = false;
    static constexpr bool PushEventToServer = true;
    static constexpr bool EditorHotfixOpen = true;
    static std::string CrashReportID();
    static std::string AnalyticsAppID();
};

} // namespace NuroGame
