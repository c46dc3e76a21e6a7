/*
 * Downloads the build's hot-fix patches and loads those whose signature the hot-fix runtime
 * accepts. Init builds the four URLs, so it has to run before DownloadAll, which handles the main
 * patch first and the glue patch second. Each step fetches the patch, then its signature, and
 * passes both to Apply; if that does not succeed, the shared channel's file is tried in a routine
 * of its own. Get is the common request path and reports through a Fetch record shared with the
 * HTTP callback.
 */
#include "online/startup/PatchModule.h"

#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "host/codec/Base64.h"
#include "host/hotfix/Hotfix.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "online/account/AccountModule.h"
#include "online/sdk/SDK_Configs.h"

#include <filesystem>
#include <fstream>

namespace NuroGame {

// The result of one request. The error text is filled on success too, as "HTTP 200", so a log line
// about a patch that arrived but was refused shows that status.
struct PatchModule::Fetch {
    bool done = false;
    bool ok = false;
    std::string body;
    std::string error;
};

PatchModule *PatchModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PatchModule>() : nullptr;
}

void PatchModule::Init() {
    std::string root = SDK_Configs::OSSURL() + "patch/";
    AccountModule *account = AccountModule::Instance();
    // For channel 7 and version 1.2.0 the names are 7-1.2.0.patch.bytes and
    // 7-1.2.0-firstpass.patch.bytes. Without an account module the channel is "0", which is a
    // different file from the shared "000".
    std::string channel = std::to_string(account ? account->ChannelID() : 0);
    std::string version = ConfigModule::AppVersion();
    path = root + channel + "-" + version + ".patch.bytes";
    gluePath = root + channel + "-" + version + "-firstpass.patch.bytes";
    comPath = root + "000-" + version + ".patch.bytes";
    comGluePath = root + "000-" + version + "-firstpass.patch.bytes";
}

void PatchModule::OnDestroy() {
    // Ids are not removed when a request finishes, so this list also holds those of completed
    // ones.
    for (auto id : requests)
        host::Http::Cancel(id);
    requests.clear();
}

std::string PatchModule::FileName(const std::string &url) {
    auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

host::Routine PatchModule::DownloadAll(std::function<void()> action) {
    // Awaited routines are named: g++ 12 mishandles non-trivial temporaries inside co_await.
    host::Routine main = Download(path, comPath);
    co_await main;
    host::Routine glue = Download(gluePath, comGluePath);
    co_await glue;
    // Runs once both steps have ended, whatever their outcome. A fallback started by a step may
    // still be downloading at this point.
    if (action)
        action();
}

// The parameters are values because a coroutine outlives the call that started it. The callback
// holds its own share of the record, so it has a valid place to write even if this routine is
// gone.
host::Routine PatchModule::Get(std::string url, std::shared_ptr<Fetch> out) {
    requested.push_back(url);
    // A patch that stalls or drips ends as a failed download, and the start goes on without it, as it does
    // without a patch; its own cap is larger than any other reply's.
    host::HttpRequest request = host::HttpRequest::Get(url, PatchTimeoutSeconds);
    request.stallSeconds = PatchStallSeconds;
    request.maxBodyBytes = host::ReplyLimits::MaxPatchBytes;
    requests.push_back(host::Http::Send(std::move(request), [out](const host::HttpResponse &response) {
        out->done = true;
        // An answer alone is not enough: a 404 is received but not ok, and its error reads "HTTP
        // 404".
        out->ok = response.received && response.status >= 200 && response.status < 300;
        out->body = response.body;
        out->error = response.received   ? "HTTP " + std::to_string(response.status)
                     : response.timedOut ? "timed out (" + response.errorMessage + ")"
                                         : response.errorMessage;
    }));
    // A named awaitable: a temporary holding a std::function inside co_await is freed twice by g++ 12.
    host::WaitUntil finished{[out] { return out->done; }};
    co_await finished;
}

bool PatchModule::Apply(const std::string &url, const std::string &bytes, const std::string &signatureText) {
    std::string trimmed = signatureText;
    // A text file often ends in a line break, which is not part of the Base64.
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r' || trimmed.back() == ' '))
        trimmed.pop_back();
    std::optional<std::string> signature = host::Base64::Decode(trimmed);
    if (!signature) {
        host::Log::Error("patch: the signature of " + FileName(url) + " is not Base64, refused");
        return false;
    }
    std::string name = FileName(url);
    // Nothing is written to disk before the runtime has accepted the bytes with this signature.
    if (!host::Hotfix::Load(bytes, *signature, name))
        return false;
    // Keep what was applied in the data folder, under a plain file name only.
    if (auto file = host::Hotfix::DataPathFor(host::Application::DataPath(), name)) {
        // The error code overload does not throw on a file system error, and a stream that fails
        // to open ignores the write. The patch is already loaded by then, so the result stays
        // true.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(*file).parent_path(), ec);
        std::ofstream(*file, std::ios::binary | std::ios::trunc) << bytes;
    }
    return true;
}

host::Routine PatchModule::Download(std::string url, std::string fallback) {
    auto patch = std::make_shared<Fetch>();
    host::Routine fetch1 = Get(url, patch);
    co_await fetch1;
    bool applied = false;
    if (patch->ok) {
        auto signature = std::make_shared<Fetch>();
        // Asked for only after the patch itself has arrived, so a build without a patch costs one
        // request per URL.
        host::Routine fetch2 = Get(url + SignatureSuffix, signature);
        co_await fetch2;
        if (signature->ok)
            applied = Apply(url, patch->body, signature->body);
        else
            host::Log::Error("patch: " + FileName(url) + " has no signature (" + signature->error + "), refused");
    }
    if (applied)
        co_return;
    host::Log::Info("patch: " + FileName(url) + " " + patch->error + " 不存在补丁包，或者下载出错");
    // Nobody waits for the shared channel's file.
    StartRoutine(Download(fallback));
}

host::Routine PatchModule::Download(std::string url) {
    auto patch = std::make_shared<Fetch>();
    host::Routine fetch3 = Get(url, patch);
    co_await fetch3;
    if (patch->ok) {
        auto signature = std::make_shared<Fetch>();
        host::Routine fetch4 = Get(url + SignatureSuffix, signature);
        co_await fetch4;
        // Apply is reached only with a signature in hand. If it refuses, control falls through to
        // the closing log line.
        if (signature->ok && Apply(url, patch->body, signature->body))
            co_return;
        if (!signature->ok)
            host::Log::Error("patch: " + FileName(url) + " has no signature (" + signature->error + "), refused");
    }
    host::Log::Info("patch: " + FileName(url) + " " + patch->error + " 不存在补丁包，或者下载出错");
}

} // namespace NuroGame
