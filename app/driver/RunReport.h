#pragma once
#include <string>

namespace host {
class World;
}

// The --report file: what a run ended with, for replays to assert on. Errors are collected from the moment
// Begin is called; Write reads the rest (scene, open windows, profile, missing pictures) at the end.
class RunReport {
public:
    static void Begin();
    static bool Write(host::World &world, const std::string &path, int frames, bool scriptFailed,
                      const std::string &scriptFailure);
    static void End();
};
