#include "core/startup/LogoSequence.h"

#include "core/registry/RootModule.h"
#include "core/startup/DataLoader.h"
#include "core/storage/StorageModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"

namespace NuroGame {

void LogoSequence::Awake() {
    // The first module request of a process: it makes the registry, before the wipe below.
    if (auto *log = ServerLogModule::Instance())
        log->PushRecord("1-1", {1, 1});
    StorageModule::DeleteOldVersionData();
    if (auto *analytics = AnalyticsModule::Instance()) {
        analytics->Step(true, AnalyticsModule::FirstLoginProcess, 0);
        analytics->Step(false, AnalyticsModule::LoginProcess, 0);
    }
}

void LogoSequence::Start() {
    StartRoutine(ShowLogos());
    // The version chain starts the modules once the version record, the configuration and the patches are in.
    if (VersionModule *version = VersionModule::Instance())
        version->CheckVersion();
}

host::Routine LogoSequence::ShowLogos() {
    if (RootModule::LoginData.empty()) {
        for (float seconds : logoSeconds)
            co_await host::WaitRealSeconds{seconds};
    }
    ActivateLoader();
}

void LogoSequence::ActivateLoader() {
    if (dataLoader)
        dataLoader->GetObject()->SetActive(true);
}

NURO_COMPONENT(LogoSequence);

} // namespace NuroGame
