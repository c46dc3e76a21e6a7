#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/net/Http.h"
#include "host/scene/Component.h"
#include "online/startup/LoadState.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace NuroGame {

// The start-up chain: the version record, the server configuration, the hot-fix patches, the modules before
// login and the announcement, published as one LoadState that the title scene polls. It also keeps what the
// version record says until the game restarts.
class VersionModule : public host::Component, public BaseModule {
public:
    static VersionModule *Instance();
    void Init() override;
    void OnDestroy() override;

    LoadState State = LoadState::VersionURL_Loading;
    std::string URL;
    std::string LogURL;
    bool Review = false;
    int Logid = 1;
    std::string Notice;
    // Set when the start-up cannot go on for a reason retrying will not mend (ServerModule::LaunchProblem),
    // in the player's language with the file's path; the title shows it in place of the state's text.
    std::string ProblemText;

    void CheckVersion();
    // The plain download of the version record: success flag and body (an HTTP error status counts as
    // downloaded, with an empty body: an error page is never read as the record).
    void GetRemoteContent(const std::string &url, std::function<void(bool, const std::string &)> callback);
    // True when mine is lower than the minimum, both dotted numbers of two to four parts; throws
    // std::invalid_argument for a text that is no such number.
    static bool IsExpired(const std::string &myVersion, const std::string &minVersion);

    static constexpr double VersionTimeoutSeconds = 30;

private:
    void OnVersionRecord(bool ok, const std::string &text);
    void OnConfig(bool ok, const nlohmann::json &reply);
    void OnPatchesDone();
    void OnNotice(bool ok, const nlohmann::json &reply);
    host::Routine RunPatches();
    // Which run of the chain a callback belongs to: a retry makes the earlier run's answers stale.
    int run = 0;
    std::vector<host::Http::RequestId> requests;
};

} // namespace NuroGame
