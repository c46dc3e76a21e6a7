// Stage 1's road of a first start played by its script, in process and headless with the HUD drawn, on the seed
// the replays use: the start-up's own CPU time until the title's start button shows, and the frame times of
// the stage's rooms (median, 99th percentile, worst). Run on one core:
//   taskset -c 3 build/bench/bench_replay_frames [script]
#include "app/driver/ScriptDriver.h"
#include "core/startup/Startup.h"
#include "host/codec/Random.h"
#include "host/log/Log.h"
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
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

} // namespace

int main(int argc, char **argv) {
    const double processStart = CpuSeconds();
    std::string script = argc > 1 ? argv[1] : std::string(NURO_SOURCE_DIR) + "/tests/e2e/scripts/stage1-road.script";
    auto dir = std::filesystem::temp_directory_path() / ("nuro_bench_replay_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    host::Application::SetDataPath(dir.string());
    host::Application::SetHeadless(true);
    host::Random::InitState(7);
    host::World world(std::make_unique<host::ManualClock>());
    host::Settings::SetCurrent(host::Settings::LoadOrCreate(host::Settings::DefaultPath(dir.string())));
    host::KeyValueStore::OpenDefault(dir.string());
    std::string url = devserver::StartInProcess(dir.string());
    NuroGame::ServerModule::LaunchURL = url + (url.empty() || url.back() == '/' ? "" : "/");
    world.AddHook(host::Phase::Input, [] { host::Http::Poll(); });
    host::RenderOptions render;
    render.headless = true;
    host::Render::Start(world, render);
    NuroGame::Startup::Start(world);
    if (!ScriptDriver::Start(world, script, (dir / "shots").string())) {
        std::fprintf(stderr, "cannot run %s\n", script.c_str());
        return 1;
    }

    // The logos and the start-up checks wait their prescribed game time, and a headless frame of waiting still
    // draws; the start-up's own work is what its frames cost beyond such a waiting frame (their median), plus
    // everything before the first frame.
    const double beforeFrames = CpuSeconds() - processStart;
    std::vector<double> startupFrameCpu;
    double startupCpu = -1, startupTotal = -1;
    int startupFrames = 0;
    std::vector<double> stage;
    for (int frame = 0; frame < 60 * 1200 && !host::Application::QuitRequested(); ++frame) {
        double t0 = WallSeconds(), c0 = CpuSeconds();
        world.StepFrame(1.0 / 60.0);
        double dt = WallSeconds() - t0, dc = CpuSeconds() - c0;
        const std::string &scene = world.Scenes().ActiveSceneName();
        if (startupCpu < 0) {
            startupFrameCpu.push_back(dc);
            if (world.FindObject("StartButton")) {
                startupTotal = CpuSeconds() - processStart;
                startupFrames = frame + 1;
                const double waiting = Percentile(startupFrameCpu, 0.5);
                startupCpu = beforeFrames;
                for (double c : startupFrameCpu)
                    startupCpu += std::max(0.0, c - waiting);
            }
        }
        if (scene == "scene_new") {
            stage.push_back(dt * 1000.0);
            if (std::getenv("NURO_BENCH_SLOW") && dt * 1000.0 > 8.0)
                std::fprintf(stderr, "slow frame %d: %.2f ms\n", frame, dt * 1000.0);
        }
    }
    std::printf("start-up CPU until the start button: %.1f ms of its own (%.1f ms before the first frame), %.1f ms "
                "in all over %d frames (the logos and the checks wait %.1f s of game time)\n",
                startupCpu * 1000.0, beforeFrames * 1000.0, startupTotal * 1000.0, startupFrames, startupFrames / 60.0);
    std::printf("stage frames: %zu, median %.2f ms, p99 %.2f ms, worst %.2f ms\n", stage.size(), Percentile(stage, 0.5),
                Percentile(stage, 0.99), stage.empty() ? 0.0 : *std::max_element(stage.begin(), stage.end()));
    std::printf("script %s\n", ScriptDriver::Failed() ? ScriptDriver::Failure().c_str() : "finished");
    ScriptDriver::Stop();
    host::Render::Stop();
    devserver::StopInProcess();
    std::filesystem::remove_all(dir);
    return 0;
}
