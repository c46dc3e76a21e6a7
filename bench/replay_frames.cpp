// Stage 1's road of a first start played by its script, in process and headless with the HUD drawn, on the seed
// the replays use: the start-up's own CPU time until the title's start button shows, and the frame times of
// the stage's rooms (median, 99th percentile, worst). Run on one core:
//   taskset -c 3 build/bench/bench_replay_frames [script]
#include "bench/InProcessGame.h"
#include "host/codec/Random.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <vector>

using bench::CpuSeconds;
using bench::Percentile;
using bench::WallSeconds;

int main(int argc, char **argv) {
    const double processStart = CpuSeconds();
    std::string script = argc > 1 ? argv[1] : std::string(NURO_SOURCE_DIR) + "/tests/e2e/scripts/stage1-road.script";
    auto dir = std::filesystem::temp_directory_path() / ("nuro_bench_replay_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    bench::PrepareHost(dir);
    host::Random::InitState(7);
    host::World world(std::make_unique<host::ManualClock>());
    bench::StartGame(world, dir);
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
    bench::FrameLog stage;
    for (int frame = 0; frame < 60 * 1200 && !host::Application::QuitRequested(); ++frame) {
        double t0 = WallSeconds(), c0 = CpuSeconds();
        stage.Before(frame);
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
                // Under callgrind (instrumenting from the start), NURO_BENCH_STARTUP=1 counts the start-up alone.
                if (std::getenv("NURO_BENCH_STARTUP")) {
                    CALLGRIND_DUMP_STATS_AT("start-up");
                    break;
                }
            }
        }
        stage.Frame(world, frame, dt * 1000.0, scene == "scene_new");
        if (scene == "scene_new") {
            if (std::getenv("NURO_BENCH_SLOW") && dt * 1000.0 > 8.0)
                std::fprintf(stderr, "slow frame %d: %.2f ms\n", frame, dt * 1000.0);
        }
    }
    std::printf("start-up CPU until the start button: %.1f ms of its own (%.1f ms before the first frame), %.1f ms "
                "in all over %d frames (the logos and the checks wait %.1f s of game time)\n",
                startupCpu * 1000.0, beforeFrames * 1000.0, startupTotal * 1000.0, startupFrames, startupFrames / 60.0);
    std::printf("stage frames: %zu\n%s", stage.Size(), stage.Report().c_str());
    std::printf("script %s\n", ScriptDriver::Failed() ? ScriptDriver::Failure().c_str() : "finished");
    bench::StopGame(dir);
    return 0;
}
