/*
 * Runs the start-up chain as asynchronous steps in which the callback of one step starts the next.
 * CheckVersion downloads the version record, OnVersionRecord stores its values and asks the server
 * for the configuration, OnConfig starts the patches, OnPatchesDone has further modules set up and
 * requests the announcement, and OnNotice sets the closing state. A failed download or an
 * unreadable reply sets a failure state and ends the pass; calling CheckVersion again starts over
 * from the first step. The callbacks carry the run number they were made under, so late answers to
 * an earlier pass change nothing.
 */
#include "online/startup/VersionModule.h"

#include "base/registry/RootModule.h"
#include "compose/startup/RootModule_Extern.h"
#include "core/config/ConfigModule.h"
#include "core/locale/LocalModule.h"
#include "host/codec/Format.h"
#include "host/log/Log.h"
#include "online/account/AccountModule.h"
#include "online/live/NoticeModule.h"
#include "online/sdk/SDK_Configs.h"
#include "online/server/ServerModule.h"
#include "online/startup/PatchModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionStruct.h"

#include <sstream>
#include <stdexcept>

namespace NuroGame {

namespace {

// Channel 0 stands in when there is no account module.
int ChannelNumber() {
    AccountModule *account = AccountModule::Instance();
    return account ? account->ChannelID() : 0;
}

// Splits at the dots into two to four numbers; signs, spaces, letters and empty parts are refused.
// At most nine digits are taken per part, so the largest, 999999999, still fits a 32-bit int and
// std::stoi cannot overflow.
std::vector<int> ParseVersion(const std::string &text) {
    std::vector<int> parts;
    std::string part;
    std::stringstream in(text);
    while (std::getline(in, part, '.')) {
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument("not a version number: " + text);
        parts.push_back(std::stoi(part));
    }
    // std::getline gives no empty last part after a closing dot: "1.2." splits into 1 and 2 just
    // as "1.2" does, so that dot needs its own test.
    if (!text.empty() && text.back() == '.')
        throw std::invalid_argument("not a version number: " + text);
    if (parts.size() < 2 || parts.size() > 4)
        throw std::invalid_argument("not a version number: " + text);
    return parts;
}

} // namespace

VersionModule *VersionModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<VersionModule>() : nullptr;
}

// These defaults hold until a version record has been read; OnVersionRecord then replaces both.
void VersionModule::Init() {
    Logid = 1;
    LogURL = SDK_Configs::DefaultLogUrl();
}

// Ids stay in the list after their download has ended, so Cancel is called for finished requests
// too.
void VersionModule::OnDestroy() {
    for (auto id : requests)
        host::Http::Cancel(id);
    requests.clear();
}

bool VersionModule::IsExpired(const std::string &myVersion, const std::string &minVersion) {
    std::vector<int> mine = ParseVersion(myVersion), least = ParseVersion(minVersion);
    for (size_t i = 0; i < 4; ++i) {
        int a = i < mine.size() ? mine[i] : -1;
        int b = i < least.size() ? least[i] : -1;
        if (a != b)
            return a < b;
    }
    return false;
}

void VersionModule::CheckVersion() {
    // Raised before anything else, so even a pass that stops at the launch problem makes older
    // callbacks stale. If a retry raises run from 1 to 2, an answer captured under 1 no longer
    // matches and is dropped.
    ++run;
    if (!ServerModule::LaunchProblem.key.empty()) {
        // Retrying cannot help: the player is told what is wrong and where, not to check the network.
        const auto &problem = ServerModule::LaunchProblem;
        ProblemText = host::Format(LocalModule::Local(problem.key), {host::FormatArg(problem.path)});
        host::Log::Error("start-up: " + ProblemText);
        State = LoadState::VersionURL_NetFail;
        return;
    }
    State = LoadState::VersionURL_Loading;
    int thisRun = run;
    host::Ref<VersionModule> self(this);
    GetRemoteContent(SDK_Configs::OSSURLJSON(), [self, thisRun](bool ok, const std::string &text) {
        if (VersionModule *m = self.Get(); m && m->run == thisRun)
            m->OnVersionRecord(ok, text);
    });
}

// The caller can tell three outcomes apart: no response gives false, an HTTP error gives true with
// an empty text, and success gives true with the body. Through OnVersionRecord a lost connection
// therefore ends in VersionURL_NetFail, but a 404 in VersionURL_PraseFail.
void VersionModule::GetRemoteContent(const std::string &url, std::function<void(bool, const std::string &)> callback) {
    auto request = host::HttpRequest::Get(url, VersionTimeoutSeconds);
    request.maxBodyBytes = host::ReplyLimits::MaxSmallBodyBytes;
    requests.push_back(host::Http::Send(request, [url, callback](const host::HttpResponse &response) {
        // Only 200 to 299 counts as success, so a 304 is treated as an error as well.
        bool httpError = response.received && (response.status < 200 || response.status >= 300);
        if (!response.received || httpError) {
            std::string error = response.received ? "HTTP " + std::to_string(response.status) : response.errorMessage;
            if (ServerLogModule *log = ServerLogModule::Instance())
                log->PushError("VersionModuleUnknownError: " + error + std::to_string(response.status) + url);
        }
        if (!response.received) {
            host::Log::Error("Get RemoteFile Error:" + response.errorMessage);
            callback(false, "");
            return;
        }
        // An error page is no record, even one whose body happens to be valid JSON: the download came, with
        // nothing in it to read.
        if (httpError) {
            callback(true, "");
            return;
        }
        callback(true, response.body);
    }));
}

void VersionModule::OnVersionRecord(bool ok, const std::string &text) {
    if (!ok) {
        State = LoadState::VersionURL_NetFail;
        return;
    }
    std::optional<VersionStruct> record = VersionStruct::Parse(text);
    if (!record) {
        host::Log::Error("start-up: the version record is unreadable");
        State = LoadState::VersionURL_PraseFail;
        return;
    }
    int channel = ChannelNumber();
    std::string build = std::to_string(channel) + "@" + ConfigModule::AppVersion();
    Review = build == record->ReviewChannelVersion;
    URL = Review ? record->ReviewURL : record->URL;
    LogURL = record->LogURL;
    Logid = record->Logid;
    Notice = record->Notice;
    // Set before the request goes out, so that a failure state written by the callback is not
    // overwritten, however soon the answer comes.
    State = LoadState::GameConfig_Loading;
    ServerModule *server = ServerModule::Instance();
    if (!server) {
        State = LoadState::VersionURL_PraseFail;
        return;
    }
    int thisRun = run;
    host::Ref<VersionModule> self(this);
    server->GetConfige(channel, [self, thisRun](bool success, const nlohmann::json &reply) {
        if (VersionModule *m = self.Get(); m && m->run == thisRun)
            m->OnConfig(success, reply);
    });
}

// Success sets no state here: it stays as it was while the patch routine takes over.
void VersionModule::OnConfig(bool ok, const nlohmann::json &reply) {
    if (!ok) {
        State = LoadState::GameConfig_NetFail;
        return;
    }
    ConfigModule *config = ConfigModule::Instance();
    if (!config || !config->SetData(reply)) {
        State = LoadState::GameConfig_PraseFail;
        return;
    }
    StartRoutine(RunPatches());
}

// The patch module gets OnPatchesDone wrapped in the same test of module and run as the server
// callbacks. Without a patch module the chain goes straight on.
host::Routine VersionModule::RunPatches() {
    PatchModule *patch = PatchModule::Instance();
    if (patch) {
        int thisRun = run;
        host::Ref<VersionModule> self(this);
        std::function<void()> done = [self, thisRun] {
            if (VersionModule *m = self.Get(); m && m->run == thisRun)
                m->OnPatchesDone();
        };
        // Named: g++ 12 mishandles non-trivial temporaries inside co_await.
        host::Routine patches = patch->DownloadAll(std::move(done));
        // The next step is started by the done callback, not by the end of this wait; nothing may
        // be added below that counts on running before OnPatchesDone.
        co_await patches;
    } else {
        OnPatchesDone();
    }
}

// Modules are set up only once the patch step is over and before the announcement is requested. A
// retry that gets this far calls InitModules again.
void VersionModule::OnPatchesDone() {
    RootModule_Extern::InitModules(RootModule::Instance());
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    int thisRun = run;
    host::Ref<VersionModule> self(this);
    server->GetNotice(ChannelNumber(), [self, thisRun](bool success, const nlohmann::json &reply) {
        if (VersionModule *m = self.Get(); m && m->run == thisRun)
            m->OnNotice(success, reply);
    });
}

void VersionModule::OnNotice(bool ok, const nlohmann::json &reply) {
    if (!ok) {
        State = LoadState::Notice_NetFail;
        return;
    }
    NoticeModule *notice = NoticeModule::Instance();
    if (!notice || !notice->SetData(reply)) {
        State = LoadState::Notice_PraseFail;
        return;
    }
    // HasHomeNotice is asked only after SetData has accepted the reply, so the answer reflects
    // this announcement.
    State = notice->HasHomeNotice() ? LoadState::Notice_Have : LoadState::Notice_None;
}

} // namespace NuroGame
