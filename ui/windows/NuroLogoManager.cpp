/*
 * Drives the start-up logos and hands over to the data loader. Load reads the logo list, Awake
 * logs the start, hides the logos and clears old data, and Start launches the logo routine next to
 * the version check. The routine does not wait for that check: its last step is always
 * ActivateLoader, whether the logos were shown or skipped.
 */
#include "ui/windows/NuroLogoManager.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "kit/frame/FrameParts.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "ui/windows/NuroFade.h"

namespace NuroGame {

void NuroLogoManager::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    logos.clear();
    // A missing or malformed list leaves logos empty, and the routine then goes on to the loader
    // after one end of frame.
    if (auto it = props.find("logos"); it != props.end() && it->is_array()) {
        for (const auto &entry : *it) {
            if (!entry.is_object())
                continue;
            LogoStruct logo;
            logo.animation = host::Ref<NuroFade>(FrameParts::Find<NuroFade>(root, entry, "animation"));
            // The entry is kept even without its fade: its times still run and it still counts in
            // the log index.
            if (!logo.animation)
                DebugTool::LogError("NuroLogoManager: logo without a NuroFade: " + entry.value("animation", ""));
            host::Props::Read(entry, "start_delay", logo.start_delay);
            host::Props::Read(entry, "fadein", logo.fadein);
            host::Props::Read(entry, "dur", logo.dur);
            host::Props::Read(entry, "fadeout", logo.fadeout);
            logos.push_back(logo);
        }
    }
    dataLoader = host::Ref<host::Object>(FrameParts::FindObject(root, props, "dataLoader"));
}

void NuroLogoManager::Awake() {
    // The first module request of a start: it makes the registry, so it comes before the wipe below.
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord("1-1", {1, 1});
    // A fade of duration 0 makes the logos transparent right away, before their turn comes.
    for (auto &logo : logos)
        if (NuroFade *fade = logo.animation.Get())
            fade->Fade(0, 0);
    StorageModule::DeleteOldVersionData();
    if (AnalyticsModule *analytics = AnalyticsModule::Instance()) {
        analytics->Step(true, AnalyticsModule::FirstLoginProcess, 0);
        analytics->Step(false, AnalyticsModule::LoginProcess, 0);
    }
}

void NuroLogoManager::Start() {
    StartRoutine(activelogo());
    // Runs on its own on the persistent registry; the title scene follows its state.
    if (VersionModule *version = VersionModule::Instance())
        version->CheckVersion();
}

host::Routine NuroLogoManager::activelogo() {
    // Login data already present means this is not a fresh start, so the loader is activated at
    // once.
    if (!RootModule::LoginData.empty()) {
        ActivateLoader();
        co_return;
    }
    for (size_t i = 0; i < logos.size(); ++i) {
        // For example, start_delay 0.5, fadein 1, dur 2 and fadeout 1 make the next logo begin 4.5
        // seconds after this one.
        LogoStruct logo = logos[i];
        NuroFade *fade = logo.animation.Get();
        if (fade)
            fade->Fade(0, 0);
        co_await host::WaitRealSeconds{logo.start_delay};
        // The reference is resolved again after each wait, because the object may have gone in the
        // meantime.
        if ((fade = logo.animation.Get()))
            fade->Fade(logo.fadein, 1);
        // Fade returns at once, so the wait covers the fade-in as well as the time at full alpha.
        co_await host::WaitRealSeconds{logo.fadein + logo.dur};
        // One record per logo as its display time ends, with the zero-based position last: {1, 2,
        // 0} for the first.
        if (ServerLogModule *log = ServerLogModule::Instance())
            log->PushRecord(std::vector<int>{1, 2, static_cast<int>(i)});
        if ((fade = logo.animation.Get()))
            fade->Fade(logo.fadeout, 0);
        co_await host::WaitRealSeconds{logo.fadeout};
    }
    co_await host::EndOfFrame{};
    ActivateLoader();
}

void NuroLogoManager::ActivateLoader() {
    if (host::Object *loader = dataLoader.Get())
        loader->SetActive(true);
    else
        DebugTool::LogError("NuroLogoManager: no data loader in the logo scene");
}

NURO_COMPONENT(NuroLogoManager);

} // namespace NuroGame
