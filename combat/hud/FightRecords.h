#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace NuroGame {

// The battle records the fight tips raise ("maxdps", "maxkillnum", "maxexpcount") and the result windows
// read. The fight-state module points these at its own records when it loads; until then they live here.
struct FightRecords {
    std::function<float(const std::string &key)> get;
    std::function<void(const std::string &key, float value)> set;

    static FightRecords &Current();
    static void Reset();
    static float Get(const std::string &key);
    static void Set(const std::string &key, float value);
    // Raises the record to value when it is lower.
    static void Raise(const std::string &key, float value);

private:
    static std::unordered_map<std::string, float> &Local();
};

} // namespace NuroGame
