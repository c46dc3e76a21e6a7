#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/net/Http.h"
#include "host/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace NuroGame {

// Fetches the running build's hot-fix patches (the channel's own, else the shared channel "000"; the main
// body and the glue part) and hands those whose signature verifies to the hot-fix runtime. A missing or
// refused patch is normal and never stops the start-up.
class PatchModule : public host::Component, public BaseModule {
public:
    static PatchModule *Instance();
    void Init() override;
    void OnDestroy() override;

    std::string path, gluePath, comPath, comGluePath;

    // Both patch steps, then the action; the caller runs it as its own routine.
    host::Routine DownloadAll(std::function<void()> action);
    // One step: the path, and when it is missing or refused the fallback, started without waiting for it.
    host::Routine Download(std::string url, std::string fallback);
    host::Routine Download(std::string url);

    // The patch's signature is published beside it with this suffix (Base64 of the Ed25519 signature).
    static constexpr const char *SignatureSuffix = ".sig";
    // A download (the patch or its signature) ends by this many seconds, or once it has moved under 1 KB/s
    // for PatchStallSeconds.
    static inline double PatchTimeoutSeconds = 60;
    static inline double PatchStallSeconds = 10;
    static std::string FileName(const std::string &url);

    // Every URL requested, in order (tests, diagnostics).
    std::vector<std::string> requested;

private:
    struct Fetch;
    host::Routine Get(std::string url, std::shared_ptr<Fetch> out);
    bool Apply(const std::string &url, const std::string &bytes, const std::string &signatureText);
    std::vector<host::Http::RequestId> requests;
};

} // namespace NuroGame
