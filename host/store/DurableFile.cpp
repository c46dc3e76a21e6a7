/*
 * Replaces files so that readers see either the old bytes or the new ones, reads files whole, and
 * renames damaged ones out of the way. A write passes through a temporary file, fsync, rename and
 * a sync of the folder, in that order; each step relies on the one before.
 */
#include "host/store/DurableFile.h"

#include "host/log/Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before any byte went out; the same range is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is itself only durable once the folder's entry is on the disk.
void SyncFolder(const fs::path &folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool WriteFileDurably(const std::string &path, const std::string &bytes, bool ownerOnly, std::string &error) {
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    // Beside the target, thus normally on the same file system, which rename needs to replace it
    // in one step.
    std::string temp = path + ".part";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) {
        error = "cannot open " + temp + ": " + std::strerror(errno);
        return false;
    }
    // The mode given to open counts only for a file it creates; a leftover temporary would keep
    // its old mode.
    if (ownerOnly)
        ::fchmod(fd, 0600);
    bool ok = WriteAll(fd, bytes);
    int writeErrno = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        writeErrno = errno;
    }
    // A close error counts only when nothing failed earlier, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        writeErrno = errno;
    }
    if (!ok) {
        error = "cannot write " + temp + ": " + std::strerror(writeErrno);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}

std::string MoveDamagedAside(const std::string &path) {
    std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    std::error_code ec;
    // If base is taken, tries base-1, then base-2, since rename would replace an existing file.
    for (int n = 1; fs::exists(target, ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("could not move the damaged file " + path + " aside: " + ec.message());
        return "";
    }
    Log::Error("moved the damaged file " + path + " aside to " + target);
    return target;
}

} // namespace host
