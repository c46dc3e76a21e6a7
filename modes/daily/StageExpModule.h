/*
 * Binds the shared daily entry counter to the experience stage's own date and count storage keys,
 * so its entries are stored apart from other stages'.
 */
#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "modes/daily/DailyEntryCounter.h"

namespace NuroGame {

// Daily entries of the experience stage.
class StageExpModule : public host::Component, public BaseModule, public DailyEntryCounter {
public:
    StageExpModule() : DailyEntryCounter(StorageKey::StageExpDate, StorageKey::StageExpLeftCount, "exptoday") {}
    static StageExpModule *Instance();
    void Init() override {}
};

} // namespace NuroGame
