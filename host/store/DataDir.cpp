#include "host/store/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace host {

std::string DefaultDataDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return (std::filesystem::path(xdg) / "nuro").string();
    const char *home = std::getenv("HOME");
    if (!home || !home[0]) {
        if (passwd *pw = getpwuid(getuid()))
            home = pw->pw_dir;
    }
    if (home && home[0])
        return (std::filesystem::path(home) / ".local" / "share" / "nuro").string();
    return (std::filesystem::current_path() / "nuro-data").string();
}

} // namespace host
