#pragma once
#include "core/storage/StorageKey.h"

#include <string>

namespace NuroGame {

// Entries left today of a stage that may be played a fixed number of times per calendar day of the device,
// kept in the local save as (local midnight of the day written, entries left that day). The stored day is
// compared once per module life: a day change while the game keeps running keeps the cached count.
class DailyEntryCounter {
public:
    static constexpr int DailyCount = 2;

    // Entries left today; reads the save on the first call.
    int LeftCount();
    // Spends one entry. The caller tests LeftCount first.
    void Enter();

    // -1 until the save has been read.
    int leftcount = -1;

protected:
    DailyEntryCounter(StorageKey dateKey, StorageKey countKey, const char *eventName)
        : dateKey(dateKey), countKey(countKey), eventName(eventName) {}

private:
    StorageKey dateKey;
    StorageKey countKey;
    const char *eventName;
};

} // namespace NuroGame
