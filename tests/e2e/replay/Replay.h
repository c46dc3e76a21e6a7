#pragma once
#include "host/codec/DateTime.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace replay {

// One run of the game program, headless, on a script, with its report read back.
struct Run {
    int exitCode = -1;
    nlohmann::json report;
    std::filesystem::path folder; // the run's screenshots and logs
};

// Every replay's game clock starts at this moment (a Tuesday morning, 10:00 on the server's day), so the day's
// tower, check-in and counters are the same whenever the tests run.
inline constexpr const char *ReplayClock = "2026-12-29T02:00:00Z";

// The next run on this data folder starts its clock at `moment` ("2027-01-05T02:00:00Z"); later runs on it go
// on from where the one before stopped.
void StartClockAt(const std::filesystem::path &dataDir, const std::string &moment);

// The moment the next run on this data folder starts its clock at (UTC; the runs' zone is UTC too).
host::DateTime NextClock(const std::filesystem::path &dataDir);

// Runs `nuro --headless` on the script in tests/e2e/scripts with the given data folder; the screenshots go
// to build/replays/<test name>/<name>/ so they can be looked at after CI.
Run Play(const std::string &name, const std::string &script, const std::filesystem::path &dataDir,
         const std::vector<std::string> &extra = {});

// The run logged no error and asked for no picture that is missing.
void ExpectClean(const Run &run);

// Sets profile values of every account the local server in the data folder holds (a replay makes one), as
// the server's own store keeps them, so the next run's login brings them.
void SetServerValues(const std::filesystem::path &data, const std::map<std::string, std::string> &values);

// What the runs' `remember` steps stored, by name, as the game log of the data folder holds them.
std::map<std::string, double> Remembered(const std::filesystem::path &data);

// From a `screen-rects` view of the report: the rectangles ([x, y, width, height], screen pixels from the top-left)
// of the buttons and texts under the window object named `window` ("SynthesisFrame(Clone)"), by their path below
// it ("Panel/ForgeClose").
std::map<std::string, std::array<float, 4>> WindowParts(const nlohmann::json &view, const std::string &window);

// The one part of those whose path ends in `/name` (a zero rectangle, and a failure, when there is none).
std::array<float, 4> PartNamed(const std::map<std::string, std::array<float, 4>> &parts, const std::string &name);

// Every part lies whole within the view's screen.
void ExpectOnScreen(const nlohmann::json &view, const std::map<std::string, std::array<float, 4>> &parts);

// A profile value as the local server of a data folder keeps it (empty when it keeps none).
std::string ServerValue(const std::filesystem::path &data, const std::string &key);

} // namespace replay
