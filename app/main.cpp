#include "app/AppOptions.h"
#include "app/driver/GameClock.h"
#include "app/driver/RunReport.h"
#include "app/driver/ScriptDriver.h"
#include "app/driver/StickFinger.h"
#include "compose/startup/Startup.h"
#include "core/time/DeviceClock.h"
#include "host/codec/DateTime.h"
#include "host/codec/Random.h"
#include "host/input/InputReplay.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/platform/StartError.h"
#include "host/render/Render.h"
#include "host/scene/World.h"
#include "host/store/DataDir.h"
#include "host/store/KeyValueStore.h"
#include "online/server/ServerModule.h"
#include "tools/devserver/lib/GameServer.h"
#include "tools/devserver/lib/InProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <thread>

namespace {

std::string DefaultDataDir() {
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/nuro";
    if (const char *home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/nuro";
    return "nuro-data";
}

void OnSignal(int) {
    host::Application::Quit();
}

// Frame pacing for the windowed game: sleep off what is left of the frame time that the target frame rate or
// the vertical-sync count asks for (both can change while the game runs).
void Pace(double frameStart, const host::Clock &clock) {
    double left = host::Application::FramePeriod(host::Render::RefreshRate()) - (clock.Now() - frameStart);
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

} // namespace

int main(int argc, char **argv) {
    AppOptions opts;
    int exitCode = 0;
    if (!ParseAppOptions(argc, argv, opts, exitCode))
        return exitCode;
    // Every draw of the game, the time-of-day seeded ones included, comes from this seed, so a headless run
    // of a script on one seed plays alike.
    if (opts.seed)
        host::Random::InitState(*opts.seed);

    std::string dataDir = opts.dataDir.empty() ? DefaultDataDir() : opts.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // One game per data folder: a second one would play the same account beside the first and undo its
    // progress. It says so and leaves everything in the folder as it is.
    if (std::string lockError; !host::DataDirLock::Acquire(dataDir, lockError)) {
        host::ShowStartError("Nuro is already running",
                             "The game is already running on the data folder " + dataDir + " (" + lockError + ").",
                             !opts.headless);
        return 2;
    }
    host::Log::OpenFiles((std::filesystem::path(dataDir) / "logs").string());
    host::Log::SetVerbose(opts.verbose);
    if (!opts.report.empty())
        RunReport::Begin();
    host::Application::SetDataPath(dataDir);
    host::Application::SetHeadless(opts.headless);
    if (!opts.lang.empty())
        host::Application::SetSystemLanguage(opts.lang);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Headless runs step a manual clock 1/60 s a frame, so a replay is the same on every machine.
    std::unique_ptr<host::Clock> clock;
    if (opts.headless)
        clock = std::make_unique<host::ManualClock>();
    else
        clock = std::make_unique<host::RealClock>();
    host::World world(std::move(clock));
    // The device clock follows the same frames: the named countdowns (the gold stage's) and the couriers' trips
    // then run on game time, as fast as the frames go. --clock sets where it starts (and the local zone), so the
    // day's tower, check-in and counters are the same whenever the run is played.
    if (opts.headless && !opts.clockUnixMs)
        NuroGame::DeviceClock::Pin(host::DateTime::UtcNow().ToUnixMilliseconds());
    host::Log::Info("nuro started, data folder " + dataDir);

    // The shared secret and the local server's keys live in the data folder's settings file, never in the code.
    std::string settingsPath = host::Settings::DefaultPath(dataDir);
    host::Settings::SetCurrent(host::Settings::LoadOrCreate(settingsPath, false));
    if (!host::Settings::Current())
        NuroGame::ServerModule::LaunchProblem = {"settings_damaged{0}", settingsPath};
    host::KeyValueStore::OpenDefault(dataDir);

    // With no --server the game talks to a local server over real HTTP on loopback, so it plays offline.
    std::string serverUrl = opts.server;
    if (serverUrl.empty()) {
        serverUrl = devserver::StartInProcess(dataDir);
        std::string serverDb = (std::filesystem::path(dataDir) / "devserver" / "server.db").string();
        if (serverUrl.empty())
            host::Log::Error("nuro: the local game server did not start; online play is off");
        if (serverUrl.empty() && NuroGame::ServerModule::LaunchProblem.key.empty() &&
            std::filesystem::exists(serverDb, ec))
            NuroGame::ServerModule::LaunchProblem = {"server_data_damaged{0}", serverDb};
        if (opts.developer)
            if (devserver::GameServer *local = devserver::InProcessServer())
                local->SetDevelopers(true);
    } else if (opts.developer) {
        // Only the server decides who is a developer; a flag of ours cannot speak for another one.
        host::Log::Info("nuro: --developer applies to the local game server only");
    }
    if (opts.clockUnixMs)
        GameClock::Set(world, *opts.clockUnixMs, opts.clockZoneSeconds);
    if (!serverUrl.empty() && serverUrl.back() != '/')
        serverUrl.push_back('/');
    if (!serverUrl.empty()) {
        host::Log::Info("game server " + serverUrl);
        NuroGame::ServerModule::LaunchURL = serverUrl;
    }
    // A seeded headless run also takes each answer of the server in the frame after its request, however long
    // a loaded machine takes to give it (each request still ends at its own time-out), so the same script on the
    // same seed plays the same frames.
    if (opts.headless && opts.seed)
        world.AddHook(host::Phase::Input, [] { host::Http::RunUntilIdle(std::numeric_limits<double>::infinity()); });
    else
        world.AddHook(host::Phase::Input, [] { host::Http::Poll(); });
    host::RenderOptions renderOptions;
    renderOptions.headless = opts.headless;
    renderOptions.width = opts.windowWidth;
    renderOptions.height = opts.windowHeight;
    renderOptions.keepLastFrame = !opts.screenshot.empty() || !opts.screenshotDir.empty() || !opts.script.empty();
    if (!host::Render::Start(world, renderOptions))
        host::Log::Error("nuro: drawing is off, no window or renderer");
    if (!opts.inputFile.empty())
        host::InputReplay::Start(world, opts.inputFile);
    if (!opts.script.empty() && !ScriptDriver::Start(world, opts.script, opts.screenshotDir)) {
        host::Render::Stop();
        devserver::StopInProcess();
        return 1;
    }
    if (!opts.headless)
        StickFinger::StartKeyboard(world);
    if (!opts.screenshotDir.empty()) {
        std::error_code dirError;
        std::filesystem::create_directories(opts.screenshotDir, dirError);
    }
    // The logo scene: first-run wipe, client log, funnels, the modules before login, then the title scene.
    NuroGame::Startup::Start(world);

    int frame = 0;
    while (!host::Application::QuitRequested()) {
        if (opts.frames >= 0 && frame >= opts.frames)
            break;
        double start = world.GetClock().Now();
        if (world.GetManualClock())
            world.StepFrame(1.0 / 60.0);
        else {
            world.Step();
            Pace(start, world.GetClock());
        }
        ++frame;
        if (!opts.screenshotDir.empty() && opts.screenshotEvery > 0 && frame % opts.screenshotEvery == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%06d.png", frame);
            host::Render::SaveScreenshot((std::filesystem::path(opts.screenshotDir) / name).string());
        }
    }
    if (!opts.script.empty() && !ScriptDriver::Finished() && !ScriptDriver::Failed())
        host::Log::Error("script: the run ended before the script did");
    int exitStatus = ScriptDriver::Failed() || (!opts.script.empty() && !ScriptDriver::Finished()) ? 1 : 0;
    world.SendApplicationQuit();
    // The quit just sent the profile's last changes: the network is driven until they are answered (at most
    // 2 s), before the local server stops. What is still unanswered then goes at the next login.
    host::Http::RunUntilIdle(2.0);
    if (!opts.screenshot.empty())
        host::Render::SaveScreenshot(opts.screenshot);
    if (!opts.report.empty())
        RunReport::Write(world, opts.report, frame, exitStatus != 0, ScriptDriver::Failure());
    RunReport::End();
    ScriptDriver::Stop();
    StickFinger::StopKeyboard();
    host::InputReplay::Stop();
    host::Render::Stop();
    devserver::StopInProcess();
    host::Log::Info("nuro stopped after " + std::to_string(frame) + " frames");
    host::Log::CloseFiles();
    return exitStatus;
}
