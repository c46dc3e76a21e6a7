#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/live/Status.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NuroGame {

// One leaderboard entry.
struct TopStruct {
    std::string gid;
    int64_t score = 0;
    Status status;
};

// What a tower run hands to its snapshot.
struct TowerRunValues {
    int Seconds = 0;
    int KillNum = 0;
    int Floor = 0;
    int Pass = 0;
    int MaxDPS = 0;
    int Comb = 0;
};

// The tower leaderboards: last week's final ranking and the realtime one, in rank order. A slot whose
// entry could not be read stays empty so the entries after it keep their ranks.
class TopNModule : public host::Component, public BaseModule {
public:
    using Entry = std::shared_ptr<const TopStruct>;

    static TopNModule *Instance();
    void Init() override {}

    // Empties both lists and asks for both; each reply refills its list and broadcasts TOPN_UPDATED.
    void UpdateTopN();
    // The entry at rank (from 1), or null when the list is shorter or the slot empty.
    Entry GetTopLastWeekN(int rank) const;
    Entry GetTopRealtimeN(int rank) const;
    int RankNum() const { return static_cast<int>(realtimelist.size()); }
    int LastWeekNum() const { return static_cast<int>(lastweeklist.size()); }

    // The player's snapshot: the run's values, the profile's nickname and the gear as the environment
    // reads it.
    Status GetStatus(const TowerRunValues &run) const;

    // Reads one reply's array into a list (empty slots for unreadable elements); public for the fuzzer.
    static std::vector<Entry> ReadList(const nlohmann::json &reply, const char *member);

private:
    void OnReply(bool realtime, bool ok, const nlohmann::json &reply);

    std::vector<Entry> lastweeklist;
    std::vector<Entry> realtimelist;
};

} // namespace NuroGame
