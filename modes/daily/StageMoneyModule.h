/*
 * Binds the shared daily entry counter to the gold stage's own date and count storage keys, so its
 * entries are stored apart from other stages'.
 */
#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "modes/daily/DailyEntryCounter.h"

namespace NuroGame {

// Daily entries of the gold stage.
class StageMoneyModule : public host::Component, public BaseModule, public DailyEntryCounter {
public:
    StageMoneyModule() : DailyEntryCounter(StorageKey::StageMoneyDate, StorageKey::StageMoneyLeftCount, "moneytoday") {}
    static StageMoneyModule *Instance();
    void Init() override {}
};

} // namespace NuroGame
