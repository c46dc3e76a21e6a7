/*
 * Answers configuration questions from the settings file where a key is set there, and otherwise
 * from built-in values or the game server's address. Store and update links do not use the
 * settings file: they come from a fixed table keyed by channel.
 */
#include "online/sdk/SDK_Configs.h"

#include "host/platform/Settings.h"
#include "online/server/ServerModule.h"

#include <map>

namespace NuroGame {
namespace {

// A missing file, a missing key and a value that is not a string all give "", which the callers
// take as "not set".
std::string FromSettings(const char *name) {
    const host::Settings *settings = host::Settings::Current();
    if (!settings)
        return "";
    const auto &json = settings->Json();
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : "";
}

// Lets callers append a file name directly: "base/x" becomes "base/x/", while "base/x/" and ""
// come back unchanged.
std::string WithSlash(std::string url) {
    if (!url.empty() && url.back() != '/')
        url.push_back('/');
    return url;
}

std::string GameServerUrl() {
    return WithSlash(ServerModule::ServerURL());
}

struct ChannelLinks {
    std::string store, updateUrl, updateUri, storePackage;
};

// Built on each call, as the per-channel table always was; the addresses are our own placeholders.
std::string Lookup(int channel, std::string ChannelLinks::*member) {
    // The member pointer selects the column: channel 994 with storePackage gives "nuro.store". A
    // channel without a row and a row with a blank cell both give "", so callers cannot tell them
    // apart.
    const std::map<int, ChannelLinks> table = {
        {0, {"https://store.nuro.invalid/app/nuro", "", "", ""}},
        {994,
         {"https://store.nuro.invalid/app/nuro", "https://store.nuro.invalid/app/nuro",
          "nurostore://details?id=nuro.game", "nuro.store"}},
        {995, {"https://apps.nuro.invalid/app/nuro", "", "", ""}},
        {1004, {"https://nuro.invalid/s/get", "", "", ""}},
    };
    auto it = table.find(channel);
    return it == table.end() ? "" : it->second.*member;
}

} // namespace

std::string SDK_Configs::OSSURL() {
    std::string url = FromSettings("content_url");
    return url.empty() ? GameServerUrl() : WithSlash(url);
}

std::string SDK_Configs::OSSURLJSON() {
    // Needs the closing slash that OSSURL puts on a non-empty address.
    return OSSURL() + "version_xiao.json";
}

std::string SDK_Configs::GetURL(int channel) {
    return Lookup(channel, &ChannelLinks::store);
}
std::string SDK_Configs::GetUpdateURL(int channel) {
    return Lookup(channel, &ChannelLinks::updateUrl);
}
std::string SDK_Configs::GetUpdateURI(int channel) {
    return Lookup(channel, &ChannelLinks::updateUri);
}
std::string SDK_Configs::GetAppStorePackageInfo(int channel) {
    return Lookup(channel, &ChannelLinks::storePackage);
}

std::string SDK_Configs::PrivacyURL() {
    std::string url = FromSettings("privacy_url");
    // Taken as written, without WithSlash, because it names a page and not a folder.
    return url.empty() ? "https://nuro.invalid/privacy.html" : url;
}

std::string SDK_Configs::DefaultLogUrl() {
    std::string url = FromSettings("log_url");
    return url.empty() ? GameServerUrl() : WithSlash(url);
}

std::string ChannelConfigs::CrashReportID() {
    std::string id = FromSettings("crash_report_id");
    return id.empty() ? "3f9b0c5e81" : id;
}

std::string ChannelConfigs::AnalyticsAppID() {
    std::string id = FromSettings("analytics_app_id");
    return id.empty() ? "5B0E27AF93C4D18E6A07F2C95D31B84E" : id;
}

} // namespace NuroGame
