#pragma once
#include <string>

namespace host {

// Where the player's data lives unless the app is given --data-dir: $XDG_DATA_HOME/nuro, else
// ~/.local/share/nuro. The folder is not created here.
std::string DefaultDataDir();

// The lock that keeps a data folder to one running game: "nuro.lock" in the folder, held while the process
// lives (the system lets go of it however the process ends, a kill included). A second game on the same
// folder is refused it and must not touch anything there.
class DataDirLock {
public:
    // True when this process now holds the folder (or already did); false when another process holds it,
    // or the lock file cannot be made (the reason in error).
    static bool Acquire(const std::string &folder, std::string &error);
    // Lets go (tests).
    static void Release();
};

} // namespace host
