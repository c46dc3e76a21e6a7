#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "modes/daily/DailyEntryCounter.h"

namespace NuroGame {

// Daily entries of the tower (no screen uses it: tower entries go through the per-day usage counter).
class StageTowerModule : public host::Component, public BaseModule, public DailyEntryCounter {
public:
    StageTowerModule() : DailyEntryCounter(StorageKey::StageTowerDate, StorageKey::StageTowerLeftCount, "towertoday") {}
    static StageTowerModule *Instance();
    void Init() override {}
};

} // namespace NuroGame
