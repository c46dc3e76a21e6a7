/*
 * Imitates Android calls on the desktop with one process-wide state. Requests that would leave the
 * app are appended to a call log, and their results come from switches and a package table that
 * the setters fill. Calls reads the log back, and Reset restores the defaults.
 */
#include "host/platform/AndroidBridge.h"

#include <map>
#include <stdexcept>

namespace host {
namespace {

struct State {
    std::map<std::string, int> installed;
    bool overlayAllowed = false;
    // The answer the next permission request will get, kept apart from overlayAllowed, which is
    // the permission held now.
    bool overlayAnswer = true;
    bool groupJoin = true;
    bool failQueries = false;
    std::vector<AndroidBridge::Call> calls;
};

State &S() {
    static State state;
    return state;
}

void Record(const char *method, const std::string &argument) {
    S().calls.push_back({method, argument});
}

} // namespace

bool AndroidBridge::OneKeyGroupAndroid(const std::string &key) {
    // Recorded before the outcome is decided, so failed attempts show up in Calls too.
    Record("oneKeyGroupAndroid", key);
    // The chat app needs a key to open the group page; without one there is nothing to start.
    return S().groupJoin && !key.empty();
}

bool AndroidBridge::CanDrawOverlays() {
    return S().overlayAllowed;
}

void AndroidBridge::RequestAlertWindowPermission() {
    Record("requestAlertWindowPermission", "");
    // A refusal leaves the permission as it is; it does not take back one granted earlier.
    if (S().overlayAnswer)
        S().overlayAllowed = true;
}

void AndroidBridge::CallAppAndroid(const std::string &uri) {
    Record("CallAppAndroid", uri);
}

void AndroidBridge::TurnToStoreUpdate() {
    Record("TurnToStoreUpdate", "");
}

void AndroidBridge::OpenUrl(const std::string &url) {
    Record("OpenURL", url);
}

std::optional<AndroidBridge::PackageInfo> AndroidBridge::GetPackageInfo(const std::string &name, int) {
    // The scripted failure comes before the lookup, so it hits installed and unknown names alike.
    // The flags argument is ignored.
    if (S().failQueries)
        throw std::runtime_error("package manager unavailable");
    auto it = S().installed.find(name);
    if (it == S().installed.end())
        return std::nullopt;
    return PackageInfo{it->first, it->second};
}

AndroidBridge::Activity *AndroidBridge::CurrentActivity() {
    // Never deleted and not part of State, so the pointer stays valid across Reset.
    static auto *activity = new Activity{"local.desktop.app"};
    return activity;
}

void AndroidBridge::RunOnUiThread(const std::function<void()> &runnable) {
    // Calling an empty std::function would throw, so an empty runnable is skipped.
    if (runnable)
        runnable();
}

void AndroidBridge::InstallPackage(const std::string &name, int versionCode) {
    // Installing a name again replaces its version code.
    S().installed[name] = versionCode;
}

void AndroidBridge::SetOverlayAnswer(bool grant) {
    S().overlayAnswer = grant;
}

void AndroidBridge::SetGroupJoinAvailable(bool available) {
    S().groupJoin = available;
}

void AndroidBridge::FailPackageQueries(bool fail) {
    S().failQueries = fail;
}

const std::vector<AndroidBridge::Call> &AndroidBridge::Calls() {
    return S().calls;
}

void AndroidBridge::Reset() {
    S() = State{};
}

} // namespace host
