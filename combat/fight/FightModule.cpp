/*
 * Looks up records by name, gathers pickups and exchanges the pickup list with storage under one
 * key. Removing the stored copy leaves the list in memory as it is, and Reset does not touch
 * storage.
 */
#include "combat/fight/FightModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageKey.h"
#include "core/storage/StorageModule.h"

#include <exception>

namespace NuroGame {

FightModule *FightModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightModule>() : nullptr;
}

void FightModule::Reset() {
    battlerecord.clear();
    pickuplist.clear();
}

float FightModule::GetRecord(const std::string &name) const {
    auto it = battlerecord.find(name);
    return it == battlerecord.end() ? 0.0f : it->second;
}

void FightModule::RecordPickupItemList(const ItemObjList &list) {
    // The temporary copy lives until the loop ends. Given our own list of two items, it appends
    // two and stops at four; walking the growing list itself could invalidate the iterators.
    for (const ItemObjPtr &item : ItemObjList(list)) // the list may be our own
        pickuplist.push_back(item);
}

void FightModule::RecordPickupItem(const ItemObjPtr &item) {
    pickuplist.push_back(item);
}

void FightModule::SavePickupData() const {
    StorageModule::SaveStruct(StorageKey::RoguelikePickup, ToStoredItems(pickuplist));
}

void FightModule::LoadPickupData() {
    if (!StorageModule::HasStruct(StorageKey::RoguelikePickup))
        return;
    try {
        // Assigned only once loading and converting have both succeeded.
        pickuplist = FromStoredItems(StorageModule::LoadStruct<host::nrbf::List<ItemObj>>(StorageKey::RoguelikePickup));
    } catch (const std::exception &e) {
        // A damaged record stays stored as it is; the run goes on with what was picked up since.
        DebugTool::LogError(std::string("FightModule: ") + e.what());
    }
}

void FightModule::RemovePickupData() {
    StorageModule::RemoveStorage(StorageKey::RoguelikePickup);
}

} // namespace NuroGame
