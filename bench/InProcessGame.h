#pragma once
// What the frame benchmarks share: the game started in this process on a data folder, headless with its HUD
// drawn and the local server beside it, and the clocks and figures they measure it with.
#include "app/driver/GameClock.h"
#include "app/driver/ScriptDriver.h"
#include "core/startup/Startup.h"
#include "core/time/DeviceClock.h"
#include "host/loop/Application.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/render/Render.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "online/server/ServerModule.h"
#include "tools/devserver/lib/InProcess.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

inline double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

inline double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// "median M ms, p99 P ms, worst W ms" of frame times in milliseconds.
inline std::string FrameFigures(const std::vector<double> &ms) {
    char text[128];
    std::snprintf(text, sizeof text, "median %.2f ms, p99 %.2f ms, worst %.2f ms", Percentile(ms, 0.5),
                  Percentile(ms, 0.99), ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
    return text;
}

// Before the world is made: the game's data folder, and no window.
inline void PrepareHost(const std::filesystem::path &dir) {
    host::Application::SetDataPath(dir.string());
    host::Application::SetHeadless(true);
}

// The benchmarks' game clock starts where the replays' does, 2026-12-29 02:00 UTC, so they play the same day.
inline constexpr const char *BenchClock = "2026-12-29T02:00:00Z";

// The settings, the store, the local server and the renderer of the data folder, then the game's start-up;
// the game's clock (and the local server's) starts at `clock`.
inline void StartGame(host::World &world, const std::filesystem::path &dir, const char *clock = BenchClock) {
    host::Settings::SetCurrent(host::Settings::LoadOrCreate(host::Settings::DefaultPath(dir.string())));
    host::KeyValueStore::OpenDefault(dir.string());
    std::string url = devserver::StartInProcess(dir.string());
    int64_t clockMs = 0, zone = 0;
    if (GameClock::Parse(clock, clockMs, zone))
        GameClock::Set(world, clockMs, zone);
    NuroGame::ServerModule::LaunchURL = url + (url.empty() || url.back() == '/' ? "" : "/");
    world.AddHook(host::Phase::Input, [] { host::Http::Poll(); });
    host::RenderOptions render;
    render.headless = true;
    host::Render::Start(world, render);
    NuroGame::Startup::Start(world);
}

// The script, the renderer and the server stopped, and the data folder removed.
inline void StopGame(const std::filesystem::path &dir) {
    NuroGame::DeviceClock::Unpin();
    ScriptDriver::Stop();
    host::Render::Stop();
    devserver::StopInProcess();
    std::filesystem::remove_all(dir);
}

} // namespace bench
