#pragma once
#include <string>
#include <vector>

namespace NuroGame {

// The reports gear sends to the online modules (analytics, client event log). They go only to a module
// that is already running: gear never starts the online side itself, so a test or a tool without it stays
// quiet, and the game starts both before any gear is touched.
class GearReports {
public:
    static void Event(const std::string &name);
    static void Event(const std::string &name, int value);
    static void UserLevel(int level);
    static void Record(const std::vector<int> &record);
    static void CountRecord(const std::string &countKey, const std::vector<int> &record);
};

} // namespace NuroGame
