/*
 * Turns the command line into an AppOptions with cxxopts: the options are declared, argv is
 * parsed, and each value that was given is copied into the caller's struct, whose defaults stand
 * for the rest. The window size and the clock's moment come as text and get checks of their own,
 * the latter in GameClock::Parse. A false answer means the program should stop, with exitCode 0
 * after the help and 2 after a bad command line.
 */
#include "app/AppOptions.h"

#include "app/driver/GameClock.h"

#include <cxxopts.hpp>

#include <cstdio>
#include <iostream>

// exitCode is written only when the answer is false. By then out may already hold some values,
// since they are copied one by one.
bool ParseAppOptions(int argc, char **argv, AppOptions &out, int &exitCode) {
    cxxopts::Options options("nuro", "A portrait action roguelike.");
    // An option without a cxxopts::value is a plain flag. For the others, the type named here must
    // match the as<>() that reads it below, or cxxopts throws.
    options.add_options()("headless", "Run without a window (offscreen drawing, fixed 1/60 s frames)")(
        "frames", "Run this many frames, then quit",
        cxxopts::value<int>())("screenshot", "Write the last frame to this PNG file", cxxopts::value<std::string>())(
        "input", "Replay recorded pointer events from this file", cxxopts::value<std::string>())(
        "data-dir", "The player's data folder (saves, logs, local server data)", cxxopts::value<std::string>())(
        "server", "Game server base URL (default: a local server started in-process)", cxxopts::value<std::string>())(
        "lang", "Device language (ChineseSimplified, ChineseTraditional, English, ...)",
        cxxopts::value<std::string>())("seed", "Seed of the global random generator",
                                       cxxopts::value<int>())("verbose", "Write the ordinary log to stderr too")(
        "script", "Play the steps of this script file (see docs/script.md); a failed step exits with 1",
        cxxopts::value<std::string>())(
        "report", "At exit, write scene, windows, profile, errors and missing pictures to this JSON file",
        cxxopts::value<std::string>())("screenshots", "Folder for numbered frames and the script's named screenshots",
                                       cxxopts::value<std::string>())(
        "screenshot-every", "With --screenshots, write every Nth frame", cxxopts::value<int>())(
        "clock",
        "Start the game's clock (and the local server's) at this moment, e.g. 2026-12-29T12:00:00Z; it "
        "runs on with game time",
        cxxopts::value<std::string>())(
        "developer", "The local game server marks every account that logs in as a developer (GM panel)")(
        "window-size", "The frame's size in screen pixels, WIDTHxHEIGHT (default 750x1334), e.g. 1080x2340",
        cxxopts::value<std::string>())("h,help", "Show this help");
    try {
        auto r = options.parse(argc, argv);
        // Help is answered before any value is read, so a bad --window-size beside it does not
        // matter; an unknown option still does, because parse throws first.
        if (r.count("help")) {
            std::cout << options.help() << std::endl;
            exitCode = 0;
            return false;
        }
        out.headless = r.count("headless") > 0;
        out.verbose = r.count("verbose") > 0;
        out.developer = r.count("developer") > 0;
        // Reading an option that was not given would throw, hence the count before each read.
        if (r.count("frames"))
            out.frames = r["frames"].as<int>();
        if (r.count("screenshot"))
            out.screenshot = r["screenshot"].as<std::string>();
        if (r.count("input"))
            out.inputFile = r["input"].as<std::string>();
        if (r.count("data-dir"))
            out.dataDir = r["data-dir"].as<std::string>();
        if (r.count("server"))
            out.server = r["server"].as<std::string>();
        if (r.count("lang"))
            out.lang = r["lang"].as<std::string>();
        // The optional tells a seed of 0 from no seed.
        if (r.count("seed"))
            out.seed = r["seed"].as<int>();
        if (r.count("script"))
            out.script = r["script"].as<std::string>();
        if (r.count("report"))
            out.report = r["report"].as<std::string>();
        if (r.count("screenshots"))
            out.screenshotDir = r["screenshots"].as<std::string>();
        if (r.count("screenshot-every"))
            out.screenshotEvery = r["screenshot-every"].as<int>();
        if (r.count("window-size")) {
            const std::string text = r["window-size"].as<std::string>();
            int w = 0, h = 0;
            char x = 0, rest = 0;
            // The last %c must find nothing: 1080x2340 converts three items, 1080x2340p converts
            // four and is refused.
            if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 1 ||
                h < 1 || w > 8192 || h > 8192) {
                std::cerr << "nuro: --window-size \"" << text << "\" is not a size like 1080x2340" << std::endl;
                exitCode = 2;
                return false;
            }
            out.windowWidth = w;
            out.windowHeight = h;
        }
        if (r.count("clock")) {
            int64_t ms = 0;
            const std::string text = r["clock"].as<std::string>();
            // The moment passes through ms, so clockUnixMs stays empty unless the text was valid.
            if (!GameClock::Parse(text, ms, out.clockZoneSeconds)) {
                std::cerr << "nuro: --clock \"" << text << "\" is not a moment like 2026-12-29T12:00:00Z" << std::endl;
                exitCode = 2;
                return false;
            }
            out.clockUnixMs = ms;
        }
    } catch (const std::exception &e) {
        // Unknown options, missing values and text that is no number, as in --frames ten, end up
        // here.
        std::cerr << "nuro: " << e.what() << "\n" << options.help() << std::endl;
        exitCode = 2;
        return false;
    }
    return true;
}
