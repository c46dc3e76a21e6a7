#include "Replay.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace replay {

namespace {
std::string Quote(const std::string &s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
} // namespace

Run Play(const std::string &name, const std::string &script, const std::filesystem::path &dataDir,
         const std::vector<std::string> &extra) {
    Run run;
    run.folder = std::filesystem::path(NURO_REPLAY_DIR) / name;
    std::filesystem::remove_all(run.folder);
    std::filesystem::create_directories(run.folder);
    std::filesystem::path report = run.folder / "report.json";
    std::string cmd = Quote(NURO_BINARY) + " --headless --seed 7 --data-dir " + Quote(dataDir.string()) +
                      " --script " + Quote((std::filesystem::path(NURO_SCRIPTS_DIR) / script).string()) +
                      " --report " + Quote(report.string()) + " --screenshots " + Quote(run.folder.string());
    for (const auto &e : extra)
        cmd += " " + Quote(e);
    cmd += " >" + Quote((run.folder / "stderr.txt").string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(report);
    if (in) {
        try {
            run.report = nlohmann::json::parse(in);
        } catch (...) {
        }
    }
    return run;
}

} // namespace replay
