/*
 * Keeps a list of ready times, one per owned courier, and writes changes through to local storage.
 * Init loads the list; buying, skipping a trip and picking up then each set the time of one slot
 * and save it, and GetSpan turns that time into what is left. A slot's index in nexts is also its
 * storage index, so the order of the list must not change.
 */
#include "world/courier/ExpressModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/DeviceClock.h"

#include <exception>

namespace NuroGame {

ExpressModule *ExpressModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ExpressModule>() : nullptr;
}

void ExpressModule::Init() {
    count = StorageModule::LoadInt(StorageKey::ExpressNum, 1);
    nexts.clear();
    const host::DateTime now = DeviceClock::UtcNow();
    for (int i = 0; i < count; ++i) {
        host::DateTime next = now;
        try {
            // A slot with nothing stored falls back to now, so a new player's single courier is
            // ready at once.
            next = StorageModule::LoadStructDef<host::DateTime>(StorageKey::ExpressNextTime, i, now);
        } catch (const std::exception &e) {
            // A damaged time makes the courier ready; the stored value is left for the next write.
            DebugTool::LogError("ExpressNextTime" + std::to_string(i) + " 读取失败: " + e.what());
        }
        nexts.push_back(next);
    }
}

host::TimeSpan ExpressModule::GetSpan(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(nexts.size()))
        return host::TimeSpan::FromHours(NotOwnedHours);
    const host::TimeSpan left = nexts[slot] - DeviceClock::UtcNow();
    // Clamped, so callers can take exactly zero ticks to mean ready.
    return left.Ticks() < 0 ? host::TimeSpan(0) : left;
}

void ExpressModule::SaveSlot(int slot) {
    StorageModule::SaveStruct(StorageKey::ExpressNextTime, slot, nexts[slot]);
}

void ExpressModule::BuyExpress() {
    ++count;
    StorageModule::SaveInt(StorageKey::ExpressNum, count);
    nexts.push_back(DeviceClock::UtcNow());
    SaveSlot(static_cast<int>(nexts.size()) - 1);
    NoticeUI::Broadcast(NoticeID::BUY_EXPRESS_UPDATE);
}

void ExpressModule::BuyCD(int slot) {
    if (slot < 0 || slot >= static_cast<int>(nexts.size()))
        return;
    // One second in the past, so GetSpan gives 0 straight away.
    nexts[slot] = DeviceClock::UtcNow().AddSeconds(-1);
    SaveSlot(slot);
}

void ExpressModule::Pickup(int slot) {
    if (slot < 0 || slot >= static_cast<int>(nexts.size()))
        return;
    nexts[slot] = DeviceClock::UtcNow().AddMinutes(TripMinutes);
    SaveSlot(slot);
}

} // namespace NuroGame
