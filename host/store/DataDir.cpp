/*
 * Picks the folder for the player's data from the environment and keeps a folder to one process
 * with a flock on a file inside it. The lock lasts as long as the descriptor kept in file-level
 * variables, so Acquire and Release work on one shared slot and a process holds one folder at a
 * time.
 */
#include "host/store/DataDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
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

namespace {
int lockFd = -1;
pid_t lockPid = 0; // a child made by fork inherits the descriptor, not the lock's ownership
std::string lockedFolder;
} // namespace

bool DataDirLock::Acquire(const std::string &folder, std::string &error) {
    std::error_code ec;
    std::string canonical = std::filesystem::weakly_canonical(folder, ec).string();
    // Asking again for the held folder must stop here: a second open followed by flock would
    // conflict with this process's own lock.
    if (lockFd >= 0 && lockPid == ::getpid() && canonical == lockedFolder)
        return true;
    std::string path = (std::filesystem::path(folder) / "nuro.lock").string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "another game is running on " + folder
                                   : "cannot lock " + path + ": " + std::strerror(why);
        return false;
    }
    // The earlier folder is let go only now, so a refused Acquire leaves it held.
    Release();
    lockFd = fd;
    lockPid = ::getpid();
    lockedFolder = canonical;
    return true;
}

void DataDirLock::Release() {
    if (lockFd >= 0)
        ::close(lockFd);
    lockFd = -1;
    lockedFolder.clear();
}

} // namespace host
