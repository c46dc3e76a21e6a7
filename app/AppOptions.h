#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line of `nuro` asks for.
struct AppOptions {
    bool headless = false;
    int frames = -1;         // run this many frames, then quit; -1 runs until the window closes
    std::string screenshot;  // write the last frame here as PNG
    std::string inputFile;   // recorded pointer events by frame
    std::string dataDir;     // the player's data folder
    std::string server;      // game server base URL; empty starts the local server in-process
    std::string lang;        // device language override
    std::optional<int> seed; // seeds the global random generator
    bool verbose = false;
    std::string script;        // a script of player steps to run (docs/script.md)
    std::string report;        // write what the run ended with here, as JSON
    std::string screenshotDir; // numbered frames (with screenshotEvery) and the script's named shots
    int screenshotEvery = 0;   // write every Nth frame into screenshotDir; 0: none
    bool developer = false;    // the local server marks the accounts that log in as developers (docs/developer.md)
    // --window-size: the frame in screen pixels (headless: the frame itself; a window is shrunk to fit the display,
    // keeping the aspect), so a phone of another shape can be played and looked at; the design size by default.
    int windowWidth = 750;
    int windowHeight = 1334;
    // --clock: the game's clock starts at this moment (unix milliseconds) and runs on with game time; the local
    // zone is the moment's own offset (seconds east of UTC), so days turn alike on every machine.
    std::optional<int64_t> clockUnixMs;
    int64_t clockZoneSeconds = 0;
};

// Parses argv; answers false (after printing why, or the help) when the program should exit with `exitCode`.
bool ParseAppOptions(int argc, char **argv, AppOptions &out, int &exitCode);
