#pragma once
#include <string>

namespace host {

// Where the player's data lives unless the app is given --data-dir: $XDG_DATA_HOME/nuro, else
// ~/.local/share/nuro. The folder is not created here.
std::string DefaultDataDir();

} // namespace host
