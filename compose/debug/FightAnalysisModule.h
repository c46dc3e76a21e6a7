#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <map>
#include <string>

namespace NuroGame {

// Named fight statistics per room, for the analysis overlay. Names that begin with "_" hold the start stamps
// of timers and are not shown.
class FightAnalysisModule : public host::Component, public BaseModule {
public:
    using RoomRecord = tsl::ordered_map<std::string, float>;

    static FightAnalysisModule *Instance();
    void Init() override {}

    void Record(int room, const std::string &name, float value);
    void RecordAdd(int room, const std::string &name, float amount);
    // Real time since the application started, kept under "_" + name.
    void RecordTimeStart(int room, const std::string &name);
    // The real time since the matching start (since the application started when there was none).
    void RecordTimeEnd(int room, const std::string &name);
    // The room's live map, made empty when missing.
    RoomRecord &GetRecord(int room);
    void Reset() { analysis.clear(); }

    std::map<int, RoomRecord> analysis;
};

} // namespace NuroGame
