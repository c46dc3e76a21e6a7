#include "app/driver/RunReport.h"

#include "core/profile/DataModule.h"
#include "core/registry/RootModule.h"
#include "host/log/Log.h"
#include "host/render/Sprite.h"
#include "host/scene/World.h"
#include "ui/frame/NuroFrame.h"
#include "ui/frame/NuroFrameManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

namespace {

struct Collected {
    int sink = -1;
    std::vector<std::string> errors;
};

Collected &C() {
    static Collected c;
    return c;
}

} // namespace

void RunReport::Begin() {
    End();
    C().sink = host::Log::AddSink([](host::LogLevel level, std::string_view text) {
        if (level == host::LogLevel::Error)
            C().errors.emplace_back(text);
    });
}

void RunReport::End() {
    if (C().sink >= 0)
        host::Log::RemoveSink(C().sink);
    C().sink = -1;
}

bool RunReport::Write(host::World &world, const std::string &path, int frames, bool scriptFailed,
                      const std::string &scriptFailure) {
    nlohmann::ordered_json report;
    report["scene"] = world.Scenes().ActiveSceneName();
    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    if (auto *frames = NuroGame::NuroFrameManager::GetShared())
        for (auto &frame : frames->framelist)
            if (auto *f = frame.Get())
                windows.push_back(f->FrameID());
    report["windows"] = windows;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    // Read without making the profile module: a run that never logged in reports an empty profile.
    if (auto *root = NuroGame::RootModule::Instance(); root && root->HasModule<NuroGame::DataModule>())
        for (const auto &[key, value] : root->GetModule<NuroGame::DataModule>()->Values())
            profile[key] = value;
    report["profile"] = profile;
    report["errors"] = C().errors;
    report["missing_pictures"] = host::Sprite::MissingPaths();
    report["frames"] = frames;
    report["script_failed"] = scriptFailed;
    if (scriptFailed)
        report["script_failure"] = scriptFailure;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        host::Log::Error("report: cannot write " + path);
        return false;
    }
    out << report.dump(2) << "\n";
    return static_cast<bool>(out);
}
