#pragma once
// What the frame benchmarks share: the game started in this process on a data folder, headless with its HUD
// drawn and the local server beside it, and the clocks and figures they measure it with.
#include "app/driver/GameClock.h"
#include "app/driver/ScriptDriver.h"
#include "compose/startup/Startup.h"
#include "core/time/DeviceClock.h"
#include "host/loop/Application.h"
#include "host/loop/PhaseTimes.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/render/Render.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "online/server/ServerModule.h"
#include "tools/devserver/lib/InProcess.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace bench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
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

// The frames of a stretch of play, each with where its time went, the scene and the windows it opened or
// closed: the frame figures, the game's own work apart from the drawing (update, physics, windows and text,
// building the draw list), the drawing itself, and the longest frames. The screenshots the scripts take are
// left out: no player pays them; so is the time spent waiting for the local server's answers.
class FrameLog {
public:
    FrameLog() {
        host::PhaseTimes::SetEnabled(true);
        // Under `valgrind --tool=callgrind --instr-atstart=no`, NURO_BENCH_CALLGRIND="288,399-400" counts the
        // instructions of just those frames, one dump each.
        if (const char *list = std::getenv("NURO_BENCH_CALLGRIND"))
            for (const char *p = list; *p;) {
                char *end = nullptr;
                long first = std::strtol(p, &end, 10), last = first;
                if (end == p)
                    break;
                if (*end == '-')
                    last = std::strtol(end + 1, &end, 10);
                profiled_.emplace_back(first, last);
                p = *end == ',' ? end + 1 : end;
            }
    }
    ~FrameLog() { host::PhaseTimes::SetEnabled(false); }

    // Before each frame.
    void Before(int frame) {
        profiling_ = std::any_of(profiled_.begin(), profiled_.end(),
                                 [&](auto &r) { return frame >= r.first && frame <= r.second; });
        if (profiling_)
            CALLGRIND_START_INSTRUMENTATION;
    }

    // After each frame: the windows are followed on every frame so a window opened in an unlogged one is not
    // taken for one opened in the next logged frame.
    void Frame(host::World &world, int frame, double wallMs, bool logged) {
        if (profiling_) {
            CALLGRIND_DUMP_STATS_AT(("frame " + std::to_string(frame)).c_str());
            CALLGRIND_STOP_INSTRUMENTATION;
            profiling_ = false;
        }
        std::set<std::string> open;
        if (auto *frames = NuroGame::NuroFrameManager::GetShared())
            for (auto &f : frames->framelist)
                if (auto *nf = f.Get(); nf && nf->GetObject())
                    open.insert(nf->GetObject()->Name());
        std::string changes;
        for (const auto &name : open)
            if (!windows_.count(name))
                changes += " +" + name;
        for (const auto &name : windows_)
            if (!open.count(name))
                changes += " -" + name;
        windows_ = std::move(open);
        if (!logged)
            return;
        Entry e;
        e.frame = frame;
        e.parts = host::PhaseTimes::Last();
        e.ms = wallMs - (e.parts[host::PhaseTimes::Screenshot] + e.parts[host::PhaseTimes::Waiting]) * 1000.0;
        e.scene = world.Scenes().ActiveSceneName();
        e.windows = changes;
        // NURO_BENCH_DUMP=FILE writes a line per logged frame: its number, milliseconds, drawing milliseconds,
        // scene and the windows open, to sort the frames by what is on screen.
        static FILE *dump = std::getenv("NURO_BENCH_DUMP") ? std::fopen(std::getenv("NURO_BENCH_DUMP"), "w") : nullptr;
        if (dump) {
            std::string open;
            for (const auto &w : windows_)
                open += " " + w;
            std::fprintf(dump, "%d %.3f %.3f %s |%s\n", frame, e.ms, e.parts[host::PhaseTimes::Raster] * 1000.0,
                         e.scene.c_str(), open.c_str());
        }
        entries_.push_back(std::move(e));
    }
    size_t Size() const { return entries_.size(); }

    // Three lines of figures and the ten longest frames.
    std::string Report() const {
        std::vector<double> total, game, drawing;
        for (const auto &e : entries_) {
            total.push_back(e.ms);
            drawing.push_back(e.parts[host::PhaseTimes::Raster] * 1000.0);
            game.push_back(e.ms - drawing.back());
        }
        std::string out = "  whole frame:   " + FrameFigures(total) + " (goals p99 < 4 ms, worst < 16.7 ms)\n" +
                          "  game's work:   " + FrameFigures(game) + " (goals p99 < 1.5 ms, worst < 5 ms)\n" +
                          "  drawing:       " + FrameFigures(drawing) + "\n  longest frames:\n";
        std::vector<const Entry *> order;
        for (const auto &e : entries_)
            order.push_back(&e);
        std::sort(order.begin(), order.end(), [](const Entry *a, const Entry *b) { return a->ms > b->ms; });
        for (size_t i = 0; i < order.size() && i < 10; ++i) {
            const Entry &e = *order[i];
            char line[512];
            std::snprintf(line, sizeof line, "    frame %6d %7.2f ms  %-16s %-24s %s\n", e.frame, e.ms, e.scene.c_str(),
                          e.Breakdown().c_str(), e.windows.empty() ? "" : ("windows" + e.windows).c_str());
            out += line;
        }
        return out;
    }

private:
    struct Entry {
        int frame = 0;
        double ms = 0;
        std::array<double, host::PhaseTimes::Count> parts{};
        std::string scene, windows;
        // The part that took the most, with its milliseconds; the Draw phase split into the list and the pixels.
        std::string Breakdown() const {
            using P = host::PhaseTimes;
            auto split = parts;
            split[P::Draw] -= split[P::Raster];
            split[P::Input] -= split[P::Screenshot] + split[P::Waiting];
            split[P::Screenshot] = split[P::Waiting] = 0;
            int top = 0;
            for (int p = 1; p < P::Count; ++p)
                if (split[p] > split[top])
                    top = p;
            char text[64];
            std::snprintf(text, sizeof text, "%s %.2f ms", top == P::Draw ? "draw list" : P::Name(P::Part(top)),
                          split[top] * 1000.0);
            return text;
        }
    };
    std::vector<Entry> entries_;
    std::set<std::string> windows_;
    std::vector<std::pair<long, long>> profiled_;
    bool profiling_ = false;
};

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
    // As in the game program's seeded headless runs, each answer of the server is taken in the frame after its
    // request, so the benchmark plays the replays' frames; the time the frame thread sat waiting for the
    // server (the wall time it did not run) is kept apart.
    world.AddHook(host::Phase::Input, [] {
        const auto wall = host::PhaseTimes::Clock::now();
        const double cpu = ThreadCpuSeconds();
        host::Http::RunUntilIdle(std::numeric_limits<double>::infinity());
        const double ran = ThreadCpuSeconds() - cpu;
        const auto waited =
            host::PhaseTimes::Clock::now() - wall -
            std::chrono::duration_cast<host::PhaseTimes::Clock::duration>(std::chrono::duration<double>(ran));
        if (waited.count() > 0)
            host::PhaseTimes::Add(host::PhaseTimes::Waiting, waited);
    });
    host::RenderOptions render;
    render.headless = true;
    // The scripts take screenshots, as the game program's scripted runs do.
    render.keepLastFrame = true;
    // Under callgrind every frame is slow: reading ahead then waits for no quiet frame.
    if (std::getenv("NURO_BENCH_CALLGRIND"))
        render.prefetchQuietSeconds = 0;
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
