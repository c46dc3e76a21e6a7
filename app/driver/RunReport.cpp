/*
 * Gathers what a run ended with and writes it as one JSON file. Begin drops the kept screen
 * rectangles and adds a log sink that stores error lines; Write reads the scene, windows, profile,
 * missing pictures and platform calls from the live world, adds the stored errors and rectangles,
 * and saves the lot. End removes the sink but leaves the errors, so Write still has them
 * afterwards. Much of the text goes through Escaped first, because the JSON library throws on text
 * that is not UTF-8.
 */
#include "app/driver/RunReport.h"

#include "app/driver/ScreenRects.h"

#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "host/log/Log.h"
#include "host/platform/AndroidBridge.h"
#include "host/render/Sprite.h"
#include "host/scene/World.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"

#include <nlohmann/json.hpp>
#include <utf8.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// A logged error can carry the bytes of a garbled server reply; those that are not UTF-8 are written as \xNN
// so the report is still written, and still says what came.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto at = text.begin();
    while (at != text.end()) {
        // Copies the valid run up to the first bad byte, escapes that one byte and starts again
        // right after it, so the valid text that follows is kept.
        auto bad = utf8::find_invalid(at, text.end());
        out.append(at, bad);
        if (bad == text.end())
            break;
        // Room for the backslash, the x, two digits and the closing zero. The cast below keeps a
        // byte like 0xFF from being widened to FFFFFFFF.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(*bad));
        out += hex;
        at = bad + 1;
    }
    return out;
}

struct Collected {
    // -1 means no sink is registered; 0 counts as a real one.
    int sink = -1;
    std::vector<std::string> errors;
};

Collected &C() {
    static Collected c;
    return c;
}

} // namespace

void RunReport::Begin() {
    // Without this, a second Begin would leave two sinks and record each error twice.
    End();
    ScreenRects::Clear();
    C().sink = host::Log::AddSink([](host::LogLevel level, std::string_view text) {
        if (level == host::LogLevel::Error)
            C().errors.push_back(Escaped(text));
    });
}

void RunReport::End() {
    if (C().sink >= 0)
        host::Log::RemoveSink(C().sink);
    C().sink = -1;
}

bool RunReport::Write(host::World &world, const std::string &path, int frames, bool scriptFailed,
                      const std::string &scriptFailure) {
    // The ordered kind keeps the keys in the order they are added here.
    nlohmann::ordered_json report;
    report["scene"] = Escaped(world.Scenes().ActiveSceneName());
    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    // This pointer hides the frames parameter only within the if; the count written further down
    // is the parameter again.
    if (auto *frames = NuroGame::NuroFrameManager::GetShared())
        for (auto &frame : frames->framelist)
            if (auto *f = frame.Get())
                windows.push_back(f->FrameID());
    report["windows"] = windows;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    // Read without making the profile module: a run that never logged in reports an empty profile.
    if (auto *root = NuroGame::RootModule::Instance(); root && root->HasModule<NuroGame::DataModule>())
        for (const auto &[key, value] : root->GetModule<NuroGame::DataModule>()->Values())
            profile[Escaped(key)] = Escaped(value);
    report["profile"] = profile;
    // These were escaped by the sink when they were logged.
    report["errors"] = C().errors;
    nlohmann::ordered_json missing = nlohmann::ordered_json::array();
    for (const auto &path : host::Sprite::MissingPaths())
        missing.push_back(Escaped(path));
    report["missing_pictures"] = missing;
    nlohmann::ordered_json platform = nlohmann::ordered_json::array();
    for (const auto &call : host::AndroidBridge::Calls())
        platform.push_back({{"method", Escaped(call.method)}, {"argument", Escaped(call.argument)}});
    report["platform_calls"] = platform;
    report["frames"] = frames;
    // The key is present only when at least one set of rectangles was kept.
    if (!ScreenRects::Kept().empty())
        report["screen_rects"] = ScreenRects::Kept();
    report["script_failed"] = scriptFailed;
    if (scriptFailed)
        report["script_failure"] = Escaped(scriptFailure);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        host::Log::Error("report: cannot write " + path);
        return false;
    }
    out << report.dump(2) << "\n";
    return static_cast<bool>(out);
}
