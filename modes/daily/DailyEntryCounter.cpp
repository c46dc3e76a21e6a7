/*
 * Derives the entries left from a saved day and a saved count, then serves them from leftcount.
 * Enter spends one and writes both values back.
 */
#include "modes/daily/DailyEntryCounter.h"

#include "base/registry/DebugTool.h"
#include "core/storage/StorageModule.h"
#include "core/time/DeviceClock.h"
#include "online/sdk/AnalyticsModule.h"

#include <cstdint>
#include <exception>

namespace NuroGame {
namespace {

int64_t TodayTicks() {
    // Date drops the time of day, so any two moments of one day compare equal.
    return DeviceClock::Now().Date().Ticks();
}

} // namespace

int DailyEntryCounter::LeftCount() {
    if (leftcount >= 0)
        return leftcount;
    int count = DailyCount;
    try {
        // A missing or different day skips the stored count and leaves the full allowance.
        if (StorageModule::HasStruct(dateKey) && StorageModule::LoadStruct<int64_t>(dateKey) == TodayTicks())
            count = StorageModule::LoadStructDef<int>(countKey, DailyCount);
    } catch (const std::exception &e) {
        // A damaged pair gives today's full allowance; the stored texts stay until the next entry rewrites them.
        DebugTool::LogError(std::string("DailyEntryCounter: ") + e.what());
        count = DailyCount;
    }
    leftcount = count;
    return leftcount;
}

void DailyEntryCounter::Enter() {
    leftcount = LeftCount() - 1;
    // Reports entries used, not left: the first of 2 leaves 1 and sends 1, the second leaves 0 and
    // sends 2.
    AnalyticsModule::Instance()->Event(eventName, DailyCount - leftcount);
    StorageModule::SaveStruct(dateKey, TodayTicks());
    StorageModule::SaveStruct(countKey, leftcount);
}

} // namespace NuroGame
