#pragma once
#include "host/scene/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class World;
}

// Plays the game from a text script (the --script file), one step at a time, acting only as a player
// would: pointer events on what is on screen, and waiting on scenes, windows and notices of the bus.
// The language is in docs/script.md. A step that does not finish within its time-out fails the run.
class ScriptDriver {
public:
    struct Step {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
        double timeout = 30; // seconds of game time (unscaled)
    };

    // Malformed lines are errors: the run does not start with a script it cannot follow.
    static bool Parse(const std::string &text, std::vector<Step> &out, std::string &error);
    // Reads the file and runs it on the world's frames; false (logged) when it cannot be read or parsed.
    static bool Start(host::World &world, const std::string &path, const std::string &screenshotDir);
    static void Stop();

    static bool Running();
    // The script ended (all steps, a quit step, or a failure).
    static bool Finished();
    static bool Failed();
    static const std::string &Failure();
};
