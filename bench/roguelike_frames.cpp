// A roguelike run played by its replay scripts, in process and headless with the HUD drawn: the frame times
// (median, 99th percentile, worst) of every frame while the run is live, from the world map's "go" through
// floor 1's rooms, its boss and stairs to the fight of floor 2. The install is first made ready by the game
// program itself on the setup script. Run on one core: taskset -c 3 build/bench/bench_roguelike_frames
#include "bench/InProcessGame.h"
#include "modes/logic/LogicModule.h"
#include "modes/roguelike/ProcessRoguelike.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <vector>

using bench::WallSeconds;

int main() {
    const std::string scripts = std::string(NURO_SOURCE_DIR) + "/tests/e2e/scripts/";
    auto dir = std::filesystem::temp_directory_path() / ("nuro_bench_roguelike_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string setup = std::string("'") + NURO_BINARY + "' --headless --seed 7 --clock " + bench::BenchClock +
                              " --data-dir '" + dir.string() + "' --script '" + scripts +
                              "roguelike-setup.script' --screenshots '" + (dir / "setup-shots").string() +
                              "' >/dev/null 2>&1";
    if (std::system(setup.c_str()) != 0) {
        std::fprintf(stderr, "the setup script failed\n");
        return 1;
    }
    bench::PrepareHost(dir);
    host::World world(std::make_unique<host::ManualClock>());
    // An hour after the setup's start, as a player coming back the same morning.
    bench::StartGame(world, dir, "2026-12-29T03:00:00Z");
    const auto shots = dir / "shots";
    std::filesystem::create_directories(shots);
    if (!ScriptDriver::Start(world, scripts + "roguelike-run.script", shots.string())) {
        std::fprintf(stderr, "cannot run the roguelike script\n");
        return 1;
    }

    bench::FrameLog run;
    // NURO_BENCH_SLOW=MS lists every run frame slower than MS with its monotonic start and end, so a profile
    // taken with `perf record -k CLOCK_MONOTONIC` can be cut to just those frames (perf report --time).
    const char *slowEnv = std::getenv("NURO_BENCH_SLOW");
    const double slowMs = slowEnv ? std::atof(slowEnv) : 0.0;
    int onFloor2 = 0;
    for (int frame = 0; frame < 60 * 600 && !host::Application::QuitRequested() && !ScriptDriver::Failed(); ++frame) {
        double t0 = WallSeconds();
        run.Before(frame);
        world.StepFrame(1.0 / 60.0);
        double dt = WallSeconds() - t0;
        NuroGame::LogicModule *logic = NuroGame::LogicModule::Instance();
        const bool live = logic && logic->PType() == NuroGame::ProcessType::Roguelike;
        run.Frame(world, frame, dt * 1000.0, live);
        if (live) {
            if (slowMs > 0 && dt * 1000.0 > slowMs)
                std::printf("slow frame %d: %.2f ms, %.6f-%.6f\n", frame, dt * 1000.0, t0, t0 + dt);
        }
        // Ten seconds into floor 2 the replay has shown what it is for.
        auto *process = logic ? dynamic_cast<NuroGame::ProcessRoguelike *>(logic->Process()) : nullptr;
        if (process && process->current_floor_index >= 1 && ++onFloor2 > 600)
            break;
    }
    std::printf("roguelike run frames: %zu\n%s", run.Size(), run.Report().c_str());
    std::printf("script %s\n", ScriptDriver::Failed() ? ScriptDriver::Failure().c_str() : "reached floor 2");
    bench::StopGame(dir);
    return ScriptDriver::Failed() ? 1 : 0;
}
